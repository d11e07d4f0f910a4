#pragma once
#include <map>
#include <string>
#include <vector>

#include "ports/net.h"

struct emscripten_fetch_t;

// HTTP through the browser's fetch. The page talks to whatever address it is given, on its own
// scheme; completions wait for the next frame's deliver().
class WebNet final : public Net {
public:
    int request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                Done done) override;
    void cancel(int id) override;
    // Runs the completions that arrived since the last call.
    void deliver();

    // Called by the fetch callbacks.
    void finished(emscripten_fetch_t* f, bool ok);

private:
    struct Open {
        emscripten_fetch_t* fetch = nullptr;
        Done done;
        std::string body;  // must outlive the fetch
    };
    struct Arrived {
        int id = 0;
        HttpReply reply;
    };
    std::map<int, Open> open_;
    std::vector<Arrived> arrived_;
    int next_id_ = 1;
};
