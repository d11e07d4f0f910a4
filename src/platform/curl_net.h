#pragma once
#include <memory>
#include <vector>

#include "platform/net.h"

// The desktop and headless HTTP client on libcurl's multi interface. Transfers move on in
// pump(), on the caller's thread, so completions never race the game.
class CurlNet : public Net {
public:
    CurlNet();
    ~CurlNet() override;
    CurlNet(const CurlNet&) = delete;
    CurlNet& operator=(const CurlNet&) = delete;

    int open(float timeout_s, Handler done) override;
    void send(int channel, const std::string& method, const std::string& url, const std::string& body) override;
    void cancel(int channel) override;
    void pump() override;
    int in_flight() const override;
    void wait(int ms) override;

    // Replies longer than this count as failed transfers.
    static constexpr size_t MAX_REPLY = 64 * 1024;
    struct Channel;

private:
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Channel>> channels_;
};
