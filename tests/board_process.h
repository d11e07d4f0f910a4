#pragma once
// Starts a real skrumble-board (and, for the Redis backend, a real redis-server)
// on free loopback ports, and talks plain HTTP to it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "board_checks.h"

struct HttpAnswer {
    int status = 0;  // 0: no answer at all
    std::string headers;
    std::string body;
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// Today's date, or a day near it, in UTC as YYYY-MM-DD.
inline std::string utc_date(int days_from_today) {
    using namespace std::chrono;
    year_month_day d{floor<days>(system_clock::now()) + days(days_from_today)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

// The days, from today, whose boards take posts now and for the next ten minutes: today, and
// yesterday or tomorrow or both, by the hour.
inline std::vector<int> open_days() {
    std::vector<int> out;
    for (int d = -2; d <= 2; ++d) {
        const std::string board = "daily:" + utc_date(d);
        if (check_board_open(board, utc_now_s()).empty() && check_board_open(board, utc_now_s() + 600).empty())
            out.push_back(d);
    }
    return out;
}

inline std::string player_id(int i) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016x", 0xb0a4d000u + static_cast<unsigned>(i));
    return buf;
}

inline std::string score_body(const std::string& player, const std::string& code, long long score,
                              const std::string& date) {
    return nlohmann::json{{"game", "aisle-zindle-skrumble"}, {"board", "daily:" + date}, {"player", player},
                          {"name_code", code},           {"score", score},              {"version", "0.1.0"},
                          {"meta", "Fresh Produce"}}
        .dump();
}

// A socket bound to the loopback address from, connected to port; -1 when it could not connect.
inline int connect_from(int port, const char* from, int wait_seconds = 0) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in src{};
    src.sin_family = AF_INET;
    inet_pton(AF_INET, from, &src.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&src), sizeof src);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (wait_seconds > 0) {
        timeval tv{wait_seconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends one raw request on a fresh connection and reads until the server closes.
// from picks the loopback address it comes from, so tests can be several clients.
inline HttpAnswer http_raw(int port, const std::string& request, const char* from = "127.0.0.1",
                           int wait_seconds = 5) {
    HttpAnswer a;
    int fd = connect_from(port, from, wait_seconds);
    if (fd < 0) return a;
    for (size_t sent = 0; sent < request.size();) {
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = recv(fd, buf, sizeof buf, 0)) > 0) all.append(buf, static_cast<size_t>(n));
    close(fd);
    size_t end = all.find("\r\n\r\n");
    if (all.compare(0, 9, "HTTP/1.1 ") != 0 || end == std::string::npos) return a;
    a.status = std::atoi(all.c_str() + 9);
    a.headers = all.substr(0, end);
    a.body = all.substr(end + 4);
    return a;
}

// A connection that sends nothing and stays open; -1 when it could not connect.
inline int idle_socket(int port, const char* from = "127.0.0.1") {
    return connect_from(port, from);
}

// Whether the server has closed the connection (or said anything on it) within the time.
inline bool hung_up(int fd, int timeout_ms) {
    pollfd pfd{fd, POLLIN, 0};
    return poll(&pfd, 1, timeout_ms) > 0;
}

inline HttpAnswer http_get(int port, const std::string& target) {
    return http_raw(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

inline HttpAnswer http_post(int port, const std::string& path, const std::string& body,
                            const std::string& content_type = "application/json", const char* from = "127.0.0.1",
                            int wait_seconds = 5) {
    std::string req = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!content_type.empty()) req += "Content-Type: " + content_type + "\r\n";
    req += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return http_raw(port, req, from, wait_seconds);
}

// A child process, ended with SIGTERM (or SIGKILL) when it goes out of scope.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    // Starts argv[0] (looked up on PATH); its stdout comes back through out_fd().
    bool start(const std::vector<std::string>& args) {
        int p[2];
        if (pipe(p) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(p[1], 1);
            close(p[0]);
            close(p[1]);
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(p[1]);
        out_ = p[0];
        return pid_ > 0;
    }

    // The next line of its stdout, waiting up to the time-out.
    std::string read_line(int timeout_ms = 10000) {
        std::string line;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            until - std::chrono::steady_clock::now())
                                            .count());
            pollfd pfd{out_, POLLIN, 0};
            if (left <= 0 || poll(&pfd, 1, left) <= 0) return line;
            char c;
            if (read(out_, &c, 1) != 1 || c == '\n') return line;
            line += c;
        }
    }

    void kill_hard() { end(SIGKILL); }
    void stop() { end(SIGTERM); }
    // Sends the signal and returns at once; the child is reaped later.
    void signal(int sig) {
        if (pid_ > 0) kill(pid_, sig);
    }
    pid_t pid() const { return pid_; }

private:
    void end(int sig) {
        if (pid_ > 0) {
            kill(pid_, sig);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (out_ >= 0) close(out_);
        out_ = -1;
    }
    pid_t pid_ = -1;
    int out_ = -1;
};

// A port nobody listens on right now.
inline int free_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    close(fd);
    return ntohs(sa.sin_port);
}

// A throwaway redis-server on a free port, with nothing saved to disk.
class RedisServer {
public:
    bool start() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            port_ = free_port();
            child_ = std::make_unique<Child>();
            child_->start({"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1", "--save", "",
                           "--appendonly", "no", "--loglevel", "warning"});
            // A loaded machine may take seconds to start it; only a port taken meanwhile is worth a retry.
            for (int i = 0; i < 500; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (answers_ping()) return true;
            }
            child_.reset();
        }
        return false;
    }
    int port() const { return port_; }
    // Stops it and starts a fresh one on the same port, its data gone.
    bool restart() {
        child_.reset();
        child_ = std::make_unique<Child>();
        child_->start({"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1", "--save", "",
                       "--appendonly", "no", "--loglevel", "warning"});
        for (int i = 0; i < 1000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (answers_ping()) return true;
        }
        return false;
    }

private:
    bool answers_ping() const {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(static_cast<uint16_t>(port_));
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 &&
                  send(fd, "PING\r\n", 6, MSG_NOSIGNAL) == 6;
        char buf[16] = {};
        ok = ok && recv(fd, buf, sizeof buf - 1, 0) > 0 && std::string(buf).rfind("+PONG", 0) == 0;
        close(fd);
        return ok;
    }
    int port_ = 0;
    std::unique_ptr<Child> child_;
};

// A running skrumble-board; extra switches come after the listen address.
class BoardService {
public:
    // Trusted unless told otherwise: most tests post made-up scores.
    // port 0 takes a free one; another listens there (a service started again where it was).
    bool start(const std::vector<std::string>& extra, bool trusted = true, int port = 0) {
        std::vector<std::string> args = {SKRUMBLE_BOARD_BIN, "--listen", "127.0.0.1:" + std::to_string(port),
                                         "--threads", "4"};
        if (trusted) args.push_back("--trust-scores");
        args.insert(args.end(), extra.begin(), extra.end());
        child_ = std::make_unique<Child>();
        if (!child_->start(args)) return false;
        auto j = nlohmann::json::parse(child_->read_line(), nullptr, false);
        if (!j.is_object() || !j.contains("port")) return false;
        port_ = j["port"].get<int>();
        return true;
    }
    int port() const { return port_; }
    pid_t pid() const { return child_ ? child_->pid() : -1; }
    void kill_hard() { child_->kill_hard(); }
    void stop() { child_.reset(); }
    void terminate() { child_->signal(SIGTERM); }  // SIGTERM without waiting: the drain starts

private:
    int port_ = 0;
    std::unique_ptr<Child> child_;
};
