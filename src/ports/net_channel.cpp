/*
 * Keeps one request alive at a time by cancelling before each send.
 */
#include "ports/net_channel.h"

void NetChannel::cancel() {
    if (net_ && id_ >= 0) net_->cancel(id_);
    id_ = -1;
}

void NetChannel::send(const std::string& method, const std::string& url, const std::string& body) {
    cancel();
    if (!net_) return;
    id_ = net_->request(method, url, body, timeout_ms_, [this](const HttpReply& r) {
        // Cleared before done_ runs, so busy() is already false inside the handler.
        id_ = -1;
        if (r.body.size() <= max_reply_) return done_(r);
        done_(HttpReply{0, "", "reply too large"});
    });
}
