#pragma once
#include <functional>
#include <string>

#include <string_view>

// What came back from one request: status 0 and an error text when nothing did.
struct HttpReply {
    int status = 0;
    std::string body;
    std::string error;
    // The seconds the reply's Retry-After asked for; -1 when it named none (or a date).
    int retry_after = -1;
};

// The Retry-After of a reply's header lines, as delta-seconds; -1 when there is none.
int retry_after_of(std::string_view headers);

// Asynchronous HTTP(S). Completions run on the main thread between frames, never inside request().
class Net {
public:
    using Done = std::function<void(const HttpReply&)>;
    virtual ~Net() = default;
    // method "GET", "POST", ...; a non-empty body goes as application/json. Returns an id for cancel.
    virtual int request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                        Done done) = 0;
    // The request's completion never runs; unknown or finished ids are ignored.
    virtual void cancel(int id) = 0;
};
