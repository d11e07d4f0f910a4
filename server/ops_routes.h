#pragma once
#include <functional>
#include <string>
#include <vector>

#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>

#include "board_api.h"
#include "board_metrics.h"
#include "router.h"

// The operator's endpoints: GET /healthz for a load balancer (200 while the store answers and a checker
// is free, 503 otherwise and while draining) and GET /metrics in the Prometheus text format, only for
// the client addresses allowed.
class OpsRoutes {
public:
    // allow: "CIDR,CIDR,..." (a bare address is one host); ok() says whether it read.
    OpsRoutes(BoardApi& api, BoardMetrics& metrics, const std::string& allow, std::function<bool()> draining);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void add_to(Router& router);
    bool allowed(const std::string& address) const;

private:
    BoardApi& api_;
    BoardMetrics& metrics_;
    std::function<bool()> draining_;
    std::vector<boost::asio::ip::network_v4> v4_;
    std::vector<boost::asio::ip::network_v6> v6_;
    std::string error_;
};
