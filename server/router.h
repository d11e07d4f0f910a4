#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board_metrics.h"
#include "board_request.h"

// Hands each request to the first handler whose path prefix matches; anything
// else is a 404. More handlers (static files, say) are added with add().
class Router {
public:
    using Done = std::function<void(BoardReply)>;
    // Calls done exactly once, on its own thread or later on another.
    using Handler = std::function<void(const BoardRequest&, const std::string& path, Done done)>;
    // Looks at a request whose head alone has arrived (no body yet): a reply refuses it at once.
    using Admission = std::function<std::optional<BoardReply>(const BoardRequest& head, const std::string& path)>;

    // prefix "/api/" matches "/api/..." ; prefix "/" matches every path.
    void add(std::string prefix, Handler handler, Admission admission = nullptr);
    void handle(const BoardRequest& req, Done done) const;
    // Counts every routed request there, by route and status, with its time to the reply.
    void observe(BoardMetrics& metrics) { metrics_ = &metrics; }
    // The matching route's admission of a head, or nothing when it may go on;
    // a refusal is counted like a handled request.
    std::optional<BoardReply> admit(const BoardRequest& head) const;

private:
    BoardMetrics* metrics_ = nullptr;
    struct Route {
        std::string prefix;
        Handler handler;
        Admission admission;
    };
    const Route* route(const std::string& path) const;
    std::vector<Route> routes_;
};
