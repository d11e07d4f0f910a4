#pragma once
#include <functional>
#include <string>

#include "ports/net.h"

// One of the game's request channels: a time-out, a completion handler and at most one request
// in flight. A new request cancels the one in flight; replies over the size cap count as failed.
class NetChannel {
public:
    static constexpr size_t MAX_REPLY = 64 * 1024;
    NetChannel() = default;
    NetChannel(Net* net, int timeout_ms, std::function<void(const HttpReply&)> done, size_t max_reply = MAX_REPLY)
        : net_(net), timeout_ms_(timeout_ms), done_(std::move(done)), max_reply_(max_reply) {}
    bool ready() const { return net_ != nullptr; }
    void send(const std::string& method, const std::string& url, const std::string& body);
    void cancel();
    bool busy() const { return id_ >= 0; }

private:
    Net* net_ = nullptr;
    int timeout_ms_ = 10000;
    std::function<void(const HttpReply&)> done_;
    size_t max_reply_ = MAX_REPLY;
    int id_ = -1;
};
