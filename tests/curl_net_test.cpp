// The game's HTTP client against a peer that drops a post without answering: the post must go out
// once, even when it would have ridden a kept-alive connection.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/curl_net.h"

namespace {
// Answers each GET with a kept-alive 200 and closes the connection on any POST, counting them.
class DroppingPeer {
public:
    // The address is zeroed, so the port asked for is 0 and the system picks a free one;
    // getsockname then reads back which. The thread starts last because run() uses the listener at
    // once.
    DroppingPeer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 8);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // listener closed, so the thread never polls a closed descriptor. The 20 ms poll timeout keeps
    // that wait short.
    ~DroppingPeer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    int port() const { return port_; }
    int posts() const { return posts_; }

private:
    void run() {
        // open and got run in parallel: got[k] holds the bytes received so far on open[k].
        std::vector<int> open;
        std::vector<std::string> got;
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (int fd : open) fds.push_back({fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                // A new connection has no entry in this pass's fds, so it is first read on the
                // next pass.
                open.push_back(accept(listener_, nullptr, nullptr));
                got.emplace_back();
            }
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                // Slot 0 of fds is the listener, which shifts the connections by one.
                const std::size_t k = i - 1;
                char buf[4096];
                const ssize_t n = read(open[k], buf, sizeof buf);
                if (n > 0) got[k].append(buf, static_cast<std::size_t>(n));
                bool drop = n <= 0;
                // The blank line ends the headers, and a request may take several reads to get
                // there. A POST is counted at that point, without waiting for its body.
                if (got[k].find("\r\n\r\n") != std::string::npos) {
                    if (got[k].starts_with("POST")) {
                        ++posts_;
                        drop = true;
                    } else {
                        const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\n{}";
                        (void)!write(open[k], ok.data(), ok.size());
                        // Cleared so that the next request on this kept-alive connection is parsed
                        // from its own start.
                        got[k].clear();
                    }
                }
                if (drop) {
                    close(open[k]);
                    // Marked here and erased after the loop, since erasing now would break the
                    // match between fds and open.
                    open[k] = -1;
                }
            }
            // Goes backwards so that an erase does not shift entries still to be visited.
            for (std::size_t k = open.size(); k-- > 0;) {
                if (open[k] >= 0) continue;
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                got.erase(got.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        for (int fd : open) close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> posts_{0};
};

// Makes the asynchronous request look synchronous by waiting and pumping until the callback has
// run. After 8 s it gives up and returns a default reply, so a lost callback cannot hang the test.
HttpReply send(CurlNet& net, const std::string& method, const std::string& url, const std::string& body) {
    HttpReply out;
    bool done = false;
    net.request(method, url, body, 5000, [&](const HttpReply& r) {
        out = r;
        done = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!done && std::chrono::steady_clock::now() < until) {
        net.wait(20);
        net.pump();
    }
    return out;
}
}  // namespace

TEST(CurlNet, APostAndADeletionGoOutOnceWhenTheConnectionDiesBeforeTheReply) {
    DroppingPeer peer;
    CurlNet net;
    const std::string base = "http://127.0.0.1:" + std::to_string(peer.port());
    // A read first leaves a kept-alive connection for the post to ride, were it allowed to.
    EXPECT_EQ(send(net, "GET", base + "/api/version", "").status, 200);
    const HttpReply post = send(net, "POST", base + "/api/scores", "{\"score\":1}");
    EXPECT_EQ(post.status, 0) << "a dropped post is a failure, not a reply";
    // A silent resend on a fresh connection would make this 2.
    EXPECT_EQ(peer.posts(), 1);
    EXPECT_EQ(send(net, "GET", base + "/api/version", "").status, 200);
    // The GET above has left a new kept-alive connection, so the deletion faces the same situation
    // as the first post.
    send(net, "POST", base + "/api/scores/delete", "{\"player\":\"x\"}");
    EXPECT_EQ(peer.posts(), 2);
}
