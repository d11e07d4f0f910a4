#pragma once
#include <functional>
#include <string>

// What came back from one request. ok is false when the transfer itself failed (no network,
// a time-out, a refused address, a reply over the size cap); status is the HTTP status.
struct NetReply {
    bool ok = false;
    int status = 0;
    std::string body;
};

// The game's HTTP client: a few named channels, each with its time-out and completion handler.
// A new request on a channel cancels the one in flight there. Completions are only ever
// delivered from pump(), which the frame loop calls on the main thread between frames.
class Net {
public:
    using Handler = std::function<void(const NetReply&)>;
    virtual ~Net() = default;
    // Makes a channel and returns its id.
    virtual int open(float timeout_s, Handler done) = 0;
    // method is "GET" or "POST"; a POST carries body as application/json.
    virtual void send(int channel, const std::string& method, const std::string& url, const std::string& body) = 0;
    // Drops the channel's request in flight; its handler is not called.
    virtual void cancel(int channel) = 0;
    // Moves the transfers on and delivers the completions that are ready.
    virtual void pump() = 0;
    // Requests sent and not yet delivered.
    virtual int in_flight() const = 0;
    // Blocks until something happens on a transfer or ms pass (for runs that wait before exiting).
    virtual void wait(int ms) = 0;
};

// Whether a request may go to this address: https anywhere, plain http only to a loopback host.
bool net_url_allowed(const std::string& url);
