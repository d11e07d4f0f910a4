#pragma once
#include <map>
#include <memory>

#include "ports/net.h"

// Whether a request may go to this address: https anywhere, plain http only to a loopback host.
bool net_url_allowed(const std::string& url);

// The desktop and headless HTTP client on libcurl's multi interface. Transfers move on in
// pump(), on the caller's thread, so completions never race the game. Peers are verified,
// redirects are not followed, and replies are capped. libcurl and the libraries it pulls in are
// opened at the first pump or wait, not when the client is made: a window's first frame does not
// wait for them, and requests asked for before then go out at that pump.
class CurlNet : public Net {
public:
    CurlNet();
    ~CurlNet() override;
    CurlNet(const CurlNet&) = delete;
    CurlNet& operator=(const CurlNet&) = delete;

    int request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                Done done) override;
    void cancel(int id) override;
    // Moves the transfers on and delivers the completions that are ready.
    void pump();
    // Requests sent and not yet delivered.
    int in_flight() const { return static_cast<int>(open_.size()); }
    // Blocks until something happens on a transfer or ms pass (for runs that wait before exiting).
    void wait(int ms);

    // The largest reply any channel takes (a kept run's); each channel caps its own below it.
    static constexpr size_t MAX_REPLY = 512 * 1024;
    struct Transfer;

private:
    void open_curl();
    // Hands a transfer to libcurl, or marks it refused.
    void begin(Transfer& t);

    bool opened_ = false;
    void* multi_ = nullptr;
    std::map<int, std::unique_ptr<Transfer>> open_;
    int next_id_ = 1;
};
