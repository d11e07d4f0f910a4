/*
 * Strips the query from a request's target, finds the route by prefix and lets its handler answer
 * through done, perhaps later on another thread. admit() makes the same lookup for a head alone,
 * and both report to the metrics once observe() has set them.
 */
#include "router.h"

void Router::add(std::string prefix, Handler handler, Admission admission) {
    routes_.push_back({std::move(prefix), std::move(handler), std::move(admission)});
}

const Router::Route* Router::route(const std::string& path) const {
    // Routes are tried in the order they were added, so "/" has to come last or it hides those
    // after it.
    for (const Route& r : routes_)
        if (path.compare(0, r.prefix.size(), r.prefix) == 0) return &r;
    return nullptr;
}

void Router::handle(const BoardRequest& req, Done done) const {
    std::string path = req.target.substr(0, req.target.find('?'));
    if (metrics_) {
        // The route and the start time are captured by value, as the reply may come after handle()
        // has returned.
        done = [m = metrics_, route = BoardMetrics::route_of(req.method, path), start = std::chrono::steady_clock::now(),
                done = std::move(done)](BoardReply r) {
            m->request(route, r.status, std::chrono::steady_clock::now() - start);
            done(std::move(r));
        };
    }
    if (const Route* r = route(path)) return r->handler(req, path, std::move(done));
    done(error_reply(404, "no such path"));
}

std::optional<BoardReply> Router::admit(const BoardRequest& head) const {
    std::string path = head.target.substr(0, head.target.find('?'));
    const Route* r = route(path);
    if (!r || !r->admission) return std::nullopt;
    auto start = std::chrono::steady_clock::now();
    std::optional<BoardReply> refused = r->admission(head, path);
    // A head turned away never reaches handle(), so it is counted here.
    if (refused && metrics_)
        metrics_->request(BoardMetrics::route_of(head.method, path), refused->status,
                          std::chrono::steady_clock::now() - start);
    return refused;
}
