#include "router.h"

void Router::add(std::string prefix, Handler handler) { routes_.push_back({std::move(prefix), std::move(handler)}); }

void Router::handle(const BoardRequest& req, Done done) const {
    std::string path = req.target.substr(0, req.target.find('?'));
    if (metrics_) {
        done = [m = metrics_, route = BoardMetrics::route_of(req.method, path), start = std::chrono::steady_clock::now(),
                done = std::move(done)](BoardReply r) {
            m->request(route, r.status, std::chrono::steady_clock::now() - start);
            done(std::move(r));
        };
    }
    for (const Route& r : routes_)
        if (path.compare(0, r.prefix.size(), r.prefix) == 0) return r.handler(req, path, std::move(done));
    done(error_reply(404, "no such path"));
}
