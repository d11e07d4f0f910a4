/*
 * Runs HTTP requests side by side without blocking the caller. request() files a Transfer in open_
 * under a new id and adds its easy handle to the shared multi handle; pump() then moves the data,
 * during which collect() fills the replies, and hands finished or refused requests to their
 * handlers. A cancelled request gets no answer.
 */
#include "platform/curl_net.h"

#include <curl/curl.h>

#include <cstdio>
#include <vector>

struct CurlNet::Transfer {
    Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // the request body: curl reads it while the transfer runs
    std::string reply;
    bool too_big = false;
    // Refused before it went out: answered at the next pump, never inside request().
    bool refused = false;
    // The easy handle goes first because it still points at the header list, which libcurl does
    // not copy.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {
// Returning less than len makes libcurl fail the transfer, and too_big lets pump() tell this from
// other errors. With 60000 bytes held, a chunk of 6000 would pass the 65536 limit, so none of it
// is kept.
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
}  // namespace

CurlNet::CurlNet() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlNet::~CurlNet() {
    while (!open_.empty()) cancel(open_.begin()->first);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// The handle must leave the multi handle before erase() destroys the Transfer and frees it. An
// unknown or finished id is ignored.
void CurlNet::cancel(int id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    if (it->second->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    open_.erase(it);
}

int CurlNet::request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                     Done done) {
    const int id = next_id_++;
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    Transfer& c = *t;
    open_[id] = std::move(t);
    if (!net_url_allowed(url) || !multi_ || !(c.easy = curl_easy_init())) {
        // Without the query: it may carry the player's id.
        std::fprintf(stderr, "skrumble: refusing a request to %s\n", url.substr(0, url.find('?')).c_str());
        c.refused = true;
        return id;
    }
    c.body = body;
    CURL* e = c.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as an ordinary 3xx reply, so no address is contacted that
    // net_url_allowed() has not seen.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ms));
    // This stops replies whose length is announced up front; collect() catches those that give
    // none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_REPLY));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &c);
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method == "GET" || method == "POST" ? nullptr : method.c_str());
    // libcurl sends a request again when a kept-alive connection dies before the reply; a post or a
    // deletion must go out once, so those take a connection of their own that nothing reuses.
    if (method != "GET") {
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    if (method == "POST" || !c.body.empty()) {
        c.headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, c.headers);
        // libcurl keeps this pointer without copying, hence the body held in the Transfer. Setting
        // it also turns the request into a POST.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, c.body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    return id;
}

void CurlNet::pump() {
    CURLM* m = static_cast<CURLM*>(multi_);
    int running = 0;
    if (m) curl_multi_perform(m, &running);
    std::vector<std::pair<int, HttpReply>> ready;
    int left = 0;
    while (CURLMsg* msg = m ? curl_multi_info_read(m, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, t] : open_) {
            if (t->easy != msg->easy_handle) continue;
            HttpReply r;
            // An HTTP error such as 404 is still CURLE_OK here and arrives with its status and
            // body.
            if (msg->data.result == CURLE_OK && !t->too_big) {
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = static_cast<int>(status);
                r.body = std::move(t->reply);
            } else {
                r.error = t->too_big ? "reply too large" : curl_easy_strerror(msg->data.result);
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
        // Moved out first, since cancel() destroys the Transfer that holds it. The id is closed by
        // the time the handler runs.
        Done done = std::move(it->second->done);
        cancel(id);
        if (done) done(r);
    }
}

void CurlNet::wait(int ms) {
    // Waiting delivers nothing by itself; a pump() has to follow.
    int fds = 0;
    if (multi_) curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, ms, &fds);
}
