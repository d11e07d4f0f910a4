/*
 * Turns a comma-separated allow list into IPv4 and IPv6 networks, then answers the health and
 * metrics paths through the router. The constructor only records a bad item in error_, so ok() has
 * to be checked after it. Metrics requests are matched against the parsed networks; health
 * requests are not. The handlers hold this object's pointer, so it must outlive the router's use
 * of them.
 */
#include "ops_routes.h"

#include <boost/asio/ip/address.hpp>

namespace asio = boost::asio;

OpsRoutes::OpsRoutes(BoardApi& api, BoardMetrics& metrics, const std::string& allow, std::function<bool()> draining)
    : api_(api), metrics_(metrics), draining_(std::move(draining)) {
    std::string_view rest = allow;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string item(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // Empty items are skipped, so an empty list allows no address at all.
        if (item.empty()) continue;
        if (item.find('/') == std::string::npos) item += item.find(':') == std::string::npos ? "/32" : "/128";
        boost::system::error_code ec;
        if (item.find(':') == std::string::npos) {
            auto n = asio::ip::make_network_v4(item, ec);
            if (!ec) v4_.push_back(n.canonical());
        } else {
            auto n = asio::ip::make_network_v6(item, ec);
            if (!ec) v6_.push_back(n.canonical());
        }
        // Parsing goes on after a bad item, so error_ names the last one.
        if (ec) error_ = "--metrics-allow wants addresses or networks like 10.0.0.0/8, not " + item;
    }
}

bool OpsRoutes::allowed(const std::string& address) const {
    boost::system::error_code ec;
    auto a = asio::ip::make_address(address, ec);
    if (ec) return false;
    if (a.is_v6() && a.to_v6().is_v4_mapped()) a = asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6());
    if (a.is_v4()) {
        for (const auto& n : v4_)
            if (asio::ip::network_v4(a.to_v4(), n.prefix_length()).canonical() == n) return true;
        return false;
    }
    for (const auto& n : v6_)
        if (asio::ip::network_v6(a.to_v6(), n.prefix_length()).canonical() == n) return true;
    return false;
}

void OpsRoutes::add_to(Router& router) {
    router.add("/healthz", [this](const BoardRequest& req, const std::string& path, Router::Done done) {
        if (path != "/healthz") return done(error_reply(404, "no such path"));
        if (req.method != "GET" && req.method != "HEAD") return done(error_reply(405, "use GET"));
        // Draining: the balancer should send nothing new here, though what comes is still answered.
        if (draining_()) return done(error_reply(503, "draining"));
        api_.health(std::move(done));
    });
    router.add("/metrics", [this](const BoardRequest& req, const std::string& path, Router::Done done) {
        if (path != "/metrics") return done(error_reply(404, "no such path"));
        // Not found rather than forbidden: nobody else learns there is anything here.
        if (!allowed(req.client)) return done(error_reply(404, "no such path"));
        // Checked after the address, so a client not on the list gets 404 whatever its method.
        if (req.method != "GET") return done(error_reply(405, "use GET"));
        BoardReply r;
        r.content_type = "text/plain; version=0.0.4; charset=utf-8";
        r.body = metrics_.text();
        done(std::move(r));
    });
}
