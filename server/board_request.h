#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A request as the handlers see it, apart from the HTTP library.
struct BoardRequest {
    std::string method;        // "GET", "POST", ...
    std::string target;        // path and query, as sent
    std::string content_type;  // empty when absent
    std::string body;
    std::string client;        // the client's address, for rate limits only
    bool admitted = false;     // the write limits were applied to its head already (BoardApi::admit)
    // For static files: what the client already holds, and what it can unpack.
    std::string if_none_match, if_modified_since, accept_encoding;
};

// A body too big to hold whole, read out piece by piece as the client takes it.
class BodySource {
public:
    virtual ~BodySource() = default;
    virtual unsigned long long size() const = 0;
    // The bytes from offset on (one piece, never empty before the end), or nullptr when they
    // can no longer be read.
    virtual std::shared_ptr<const std::string> piece(unsigned long long offset) const = 0;
};

// What a handler answers.
struct BoardReply {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // extra ones, such as Retry-After
    std::shared_ptr<const BodySource> source;                  // when set, the body comes from it instead
};

// {"error": message} with that status.
BoardReply error_reply(int status, const std::string& message);
