#pragma once
#include <functional>
#include <memory>

#include "board_options.h"
#include "router.h"

// HTTP/1.1 (or HTTPS with a certificate and key) on a pool of threads, with
// keep-alive; every request goes to the router.
class HttpServer {
public:
    HttpServer(const BoardOptions& options, const Router& router);
    ~HttpServer();

    // Listens, prints {"event":"listening",...} on stdout and serves until
    // SIGINT or SIGTERM. Returns the process exit status.
    int run();
    // SIGTERM came: the instance is going, and answers /healthz with 503 meanwhile.
    bool draining() const;
    // Called once when SIGTERM comes, on the acceptor's thread, before the drain waits for anything.
    void on_drain(std::function<void()> fn);
    int connections() const;  // open right now

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
