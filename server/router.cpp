#include "router.h"

void Router::add(std::string prefix, Handler handler) { routes_.push_back({std::move(prefix), std::move(handler)}); }

BoardReply Router::handle(const BoardRequest& req) const {
    std::string path = req.target.substr(0, req.target.find('?'));
    for (const Route& r : routes_)
        if (path.compare(0, r.prefix.size(), r.prefix) == 0) return r.handler(req, path);
    return error_reply(404, "no such path");
}
