#pragma once
// What skrumble-board and its checker processes say over the checker's stdin and stdout: each
// message is a 4-byte big-endian length and that many bytes. A request is "date\nscore\nbudget_ms\n"
// and the replay's bytes; an answer is "status\nkeep|exit\nreason\nfingerprint\n" and the error text.
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include <unistd.h>

#include "replay_check.h"

namespace checker_wire {

// A request's replay and its few lines, with room to spare.
constexpr std::size_t MAX_MESSAGE = ReplayCheck::MAX_REPLAY_BYTES + 1024;

inline std::string frame(const std::string& body) {
    const auto n = static_cast<uint32_t>(body.size());
    std::string out{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                    static_cast<char>(n)};
    return out + body;
}

inline uint32_t length_of(const unsigned char* head) {
    return static_cast<uint32_t>(head[0]) << 24 | static_cast<uint32_t>(head[1]) << 16 |
           static_cast<uint32_t>(head[2]) << 8 | head[3];
}

struct Request {
    std::string date;
    long long score = 0;
    long long budget_ms = 0;
    std::string replay;
};

struct Answer {
    ReplayCheck::Verdict verdict;
    bool exits = false;  // the checker ends after this answer; the pool starts another
};

inline std::string request_body(const Request& r) {
    return r.date + "\n" + std::to_string(r.score) + "\n" + std::to_string(r.budget_ms) + "\n" + r.replay;
}

inline std::string answer_body(const Answer& a) {
    return std::to_string(a.verdict.status) + "\n" + (a.exits ? "exit" : "keep") + "\n" + a.verdict.reason + "\n" +
           a.verdict.fingerprint + "\n" + a.verdict.error;
}

// The next line of body from at, moving at past it; nothing when there is no newline left.
inline std::optional<std::string> line(const std::string& body, std::size_t& at) {
    const std::size_t nl = body.find('\n', at);
    if (nl == std::string::npos) return std::nullopt;
    std::string s = body.substr(at, nl - at);
    at = nl + 1;
    return s;
}

inline bool whole_number(const std::string& s, long long& out) {
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoll(s);
    return true;
}

inline bool parse_request(const std::string& body, Request& r) {
    std::size_t at = 0;
    auto date = line(body, at), score = line(body, at), budget = line(body, at);
    if (!budget || !whole_number(*score, r.score) || !whole_number(*budget, r.budget_ms)) return false;
    r.date = *date;
    r.replay = body.substr(at);
    return true;
}

inline bool parse_answer(const std::string& body, Answer& a) {
    std::size_t at = 0;
    auto status = line(body, at), exits = line(body, at), reason = line(body, at), fingerprint = line(body, at);
    long long s = 0;
    if (!fingerprint || !whole_number(*status, s) || (s != 200 && s != 422 && s != 503)) return false;
    a.verdict.status = static_cast<int>(s);
    a.exits = *exits == "exit";
    a.verdict.reason = *reason;
    a.verdict.fingerprint = *fingerprint;
    a.verdict.error = body.substr(at);
    return true;
}

// Blocking reads and writes, for the checker's side.
inline bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool read_all(int fd, char* to, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, to + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One message; nothing at the end of input or on one longer than MAX_MESSAGE.
inline std::optional<std::string> read_message(int fd) {
    unsigned char head[4];
    if (!read_all(fd, reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    const uint32_t n = length_of(head);
    if (n > MAX_MESSAGE) return std::nullopt;
    std::string body(n, '\0');
    if (!read_all(fd, body.data(), n)) return std::nullopt;
    return body;
}

}  // namespace checker_wire
