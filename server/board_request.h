#pragma once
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
};

// What a handler answers.
struct BoardReply {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // extra ones, such as Retry-After
};

// {"error": message} with that status.
BoardReply error_reply(int status, const std::string& message);
