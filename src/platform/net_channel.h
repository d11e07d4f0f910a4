#pragma once
#include <functional>
#include <string>

#include "platform/net.h"

// One of the game's request channels: a time-out, a completion handler and at most one request
// in flight. A new request cancels the one in flight; replies over the size cap count as failed.
class NetChannel {
public:
    static constexpr size_t MAX_REPLY = 64 * 1024;
    NetChannel() = default;
    NetChannel(Net* net, int timeout_ms, std::function<void(const HttpReply&)> done)
        : net_(net), timeout_ms_(timeout_ms), done_(std::move(done)) {}
    bool ready() const { return net_ != nullptr; }
    void send(const std::string& method, const std::string& url, const std::string& body);
    void cancel();
    bool busy() const { return id_ >= 0; }

private:
    Net* net_ = nullptr;
    int timeout_ms_ = 10000;
    std::function<void(const HttpReply&)> done_;
    int id_ = -1;
};
