#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board_request.h"

// Hands each request to the first handler whose path prefix matches; anything
// else is a 404. More handlers (static files, say) are added with add().
class Router {
public:
    using Handler = std::function<BoardReply(const BoardRequest&, const std::string& path)>;

    // prefix "/api/" matches "/api/..." ; prefix "/" matches every path.
    void add(std::string prefix, Handler handler);
    BoardReply handle(const BoardRequest& req) const;

private:
    struct Route {
        std::string prefix;
        Handler handler;
    };
    std::vector<Route> routes_;
};
