#include "platform/desktop/curl_net.h"

// Calls go through the pointers below, not curl's checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdio>
#include <vector>

namespace {
// libcurl and the thirty libraries it brings are opened when the first client is made, not by the
// loader before main: the window's first frame does not wait for them.
struct Curl {
    CURLcode (*global_init)(long);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned, int, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

template <class F>
bool bind(void* lib, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

// Null when libcurl cannot be opened; the client then refuses every request.
const Curl* curl() {
    static const Curl* loaded = [] () -> const Curl* {
        static Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            std::fprintf(stderr, "skrumble: no network (%s)\n", dlerror());
            return nullptr;
        }
        bool ok = bind(lib, "curl_global_init", c.global_init) && bind(lib, "curl_multi_init", c.multi_init) &&
                  bind(lib, "curl_multi_cleanup", c.multi_cleanup) &&
                  bind(lib, "curl_multi_add_handle", c.multi_add_handle) &&
                  bind(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
                  bind(lib, "curl_multi_perform", c.multi_perform) &&
                  bind(lib, "curl_multi_info_read", c.multi_info_read) && bind(lib, "curl_multi_poll", c.multi_poll) &&
                  bind(lib, "curl_easy_init", c.easy_init) && bind(lib, "curl_easy_cleanup", c.easy_cleanup) &&
                  bind(lib, "curl_easy_setopt", c.easy_setopt) && bind(lib, "curl_easy_getinfo", c.easy_getinfo) &&
                  bind(lib, "curl_easy_strerror", c.easy_strerror) && bind(lib, "curl_slist_append", c.slist_append) &&
                  bind(lib, "curl_slist_free_all", c.slist_free_all);
        if (!ok) {
            std::fprintf(stderr, "skrumble: no network (libcurl lacks a function the game needs)\n");
            return nullptr;
        }
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    return loaded;
}
}  // namespace

struct CurlNet::Transfer {
    Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // the request body: curl reads it while the transfer runs
    std::string reply;
    std::string head;  // the reply's header lines, kept only for Retry-After
    bool too_big = false;
    // Refused before it went out: answered at the next pump, never inside request().
    bool refused = false;
    // Asked for before libcurl was opened: it goes out at the first pump.
    bool queued = false;
    std::string method, url;
    int timeout_ms = 0;
    ~Transfer() {
        if (easy) curl()->easy_cleanup(easy);
        if (headers) curl()->slist_free_all(headers);
    }
};

namespace {
size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<CurlNet::Transfer*>(user);
    size_t len = size * n;
    if (t->reply.size() + len > CurlNet::MAX_REPLY) {
        t->too_big = true;
        return 0;  // aborts the transfer
    }
    t->reply.append(data, len);
    return len;
}

// Only the last response's lines count: a redirect or a 100 Continue starts a new block.
size_t collect_header(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<CurlNet::Transfer*>(user);
    const size_t len = size * n;
    const std::string_view line(data, len);
    if (line.rfind("HTTP/", 0) == 0) t->head.clear();
    if (t->head.size() + len <= 16 * 1024) t->head.append(data, len);
    return len;
}
}  // namespace

CurlNet::CurlNet() = default;

void CurlNet::open_curl() {
    if (opened_) return;
    opened_ = true;
    if (const Curl* c = curl()) multi_ = c->multi_init();
    for (auto& [id, t] : open_)
        if (t->queued) {
            t->queued = false;
            begin(*t);
        }
}

CurlNet::~CurlNet() {
    while (!open_.empty()) cancel(open_.begin()->first);
    if (multi_) curl()->multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlNet::cancel(int id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    if (it->second->easy) curl()->multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    open_.erase(it);
}

int CurlNet::request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                     Done done) {
    const int id = next_id_++;
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->method = method;
    t->url = url;
    t->body = body;
    t->timeout_ms = timeout_ms;
    Transfer& c = *t;
    open_[id] = std::move(t);
    if (opened_)
        begin(c);
    else
        c.queued = true;
    return id;
}

void CurlNet::begin(Transfer& c) {
    const std::string& url = c.url;
    const std::string& method = c.method;
    if (!net_url_allowed(url) || !multi_ || !(c.easy = curl()->easy_init())) {
        // Without the query: it may carry the player's id.
        std::fprintf(stderr, "skrumble: refusing a request to %s\n", url.substr(0, url.find('?')).c_str());
        c.refused = true;
        return;
    }
    CURL* e = c.easy;
    const auto setopt = curl()->easy_setopt;
    setopt(e, CURLOPT_URL, url.c_str());
    setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(c.timeout_ms));
    setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_REPLY));
    setopt(e, CURLOPT_WRITEFUNCTION, collect);
    setopt(e, CURLOPT_WRITEDATA, &c);
    setopt(e, CURLOPT_HEADERFUNCTION, collect_header);
    setopt(e, CURLOPT_HEADERDATA, &c);
    setopt(e, CURLOPT_CUSTOMREQUEST, method == "GET" || method == "POST" ? nullptr : method.c_str());
    // libcurl sends a request again when a kept-alive connection dies before the reply; a post or a
    // deletion must go out once, so those take a connection of their own that nothing reuses.
    if (method != "GET") {
        setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    if (method == "POST" || !c.body.empty()) {
        c.headers = curl()->slist_append(nullptr, "Content-Type: application/json");
        setopt(e, CURLOPT_HTTPHEADER, c.headers);
        setopt(e, CURLOPT_POSTFIELDS, c.body.c_str());
        setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
    }
    curl()->multi_add_handle(static_cast<CURLM*>(multi_), e);
}

void CurlNet::pump() {
    open_curl();
    CURLM* m = static_cast<CURLM*>(multi_);
    int running = 0;
    if (m) curl()->multi_perform(m, &running);
    std::vector<std::pair<int, HttpReply>> ready;
    int left = 0;
    while (CURLMsg* msg = m ? curl()->multi_info_read(m, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, t] : open_) {
            if (t->easy != msg->easy_handle) continue;
            HttpReply r;
            if (msg->data.result == CURLE_OK && !t->too_big) {
                long status = 0;
                curl()->easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = static_cast<int>(status);
                r.body = std::move(t->reply);
                r.retry_after = retry_after_of(t->head);
            } else {
                r.error = t->too_big ? "reply too large" : curl()->easy_strerror(msg->data.result);
            }
            ready.emplace_back(id, std::move(r));
        }
    }
    for (auto& [id, t] : open_)
        if (t->refused) ready.emplace_back(id, HttpReply{0, "", "address not allowed"});
    // A handler may cancel or send others: each completion runs only if its request is still open.
    for (auto& [id, r] : ready) {
        auto it = open_.find(id);
        if (it == open_.end()) continue;
        Done done = std::move(it->second->done);
        cancel(id);
        if (done) done(r);
    }
}

void CurlNet::wait(int ms) {
    open_curl();
    int fds = 0;
    if (multi_) curl()->multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, ms, &fds);
}
