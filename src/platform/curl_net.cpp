#include "platform/curl_net.h"

#include <curl/curl.h>

#include <cstdio>

struct CurlNet::Channel {
    long timeout_ms = 10000;
    Handler done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // the request body: curl reads it while the transfer runs
    std::string reply;
    bool too_big = false;
    // A request refused before it went out, answered at the next pump.
    bool refused = false;
    // Counts sends and cancels, so a completion overtaken by a newer request is dropped.
    unsigned gen = 0;
};

namespace {
size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* c = static_cast<CurlNet::Channel*>(user);
    size_t len = size * n;
    if (c->reply.size() + len > CurlNet::MAX_REPLY) {
        c->too_big = true;
        return 0;  // aborts the transfer
    }
    c->reply.append(data, len);
    return len;
}
}  // namespace

CurlNet::CurlNet() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlNet::~CurlNet() {
    for (size_t i = 0; i < channels_.size(); ++i) cancel(static_cast<int>(i));
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int CurlNet::open(float timeout_s, Handler done) {
    auto c = std::make_unique<Channel>();
    c->timeout_ms = static_cast<long>(timeout_s * 1000.0f);
    c->done = std::move(done);
    channels_.push_back(std::move(c));
    return static_cast<int>(channels_.size()) - 1;
}

void CurlNet::cancel(int channel) {
    Channel& c = *channels_.at(static_cast<size_t>(channel));
    ++c.gen;
    if (c.easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), c.easy);
        curl_easy_cleanup(c.easy);
        c.easy = nullptr;
    }
    curl_slist_free_all(c.headers);
    c.headers = nullptr;
    c.refused = false;
    c.reply.clear();
    c.too_big = false;
}

void CurlNet::send(int channel, const std::string& method, const std::string& url, const std::string& body) {
    cancel(channel);
    Channel& c = *channels_.at(static_cast<size_t>(channel));
    if (!net_url_allowed(url) || !multi_) {
        // Without the query: it may carry the player's id.
        std::fprintf(stderr, "skrumble: refusing a request to %s\n", url.substr(0, url.find('?')).c_str());
        c.refused = true;
        return;
    }
    c.easy = curl_easy_init();
    if (!c.easy) {
        c.refused = true;
        return;
    }
    c.body = body;
    CURL* e = c.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, c.timeout_ms);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_REPLY));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &c);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &c);
    if (method == "POST") {
        c.headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, c.headers);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, c.body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
}

void CurlNet::pump() {
    CURLM* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    struct Ready {
        size_t i;
        NetReply r;
        unsigned gen;
    };
    std::vector<Ready> ready;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (size_t i = 0; i < channels_.size(); ++i) {
            Channel& c = *channels_[i];
            if (c.easy != msg->easy_handle) continue;
            NetReply r;
            long status = 0;
            curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &status);
            r.ok = msg->data.result == CURLE_OK && !c.too_big;
            r.status = static_cast<int>(status);
            if (r.ok) r.body = std::move(c.reply);
            ready.push_back({i, std::move(r), 0});
        }
    }
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i]->refused) ready.push_back({i, NetReply{}, 0});
    // Tidy every finished channel first: a handler may send a new request on any of them,
    // and a channel sent to again by an earlier handler drops its old completion.
    for (Ready& d : ready) {
        cancel(static_cast<int>(d.i));
        d.gen = channels_[d.i]->gen;
    }
    for (Ready& d : ready)
        if (channels_[d.i]->gen == d.gen) channels_[d.i]->done(d.r);
}

int CurlNet::in_flight() const {
    int n = 0;
    for (const auto& c : channels_) n += (c->easy || c->refused) ? 1 : 0;
    return n;
}

void CurlNet::wait(int ms) {
    int fds = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, ms, &fds);
}
