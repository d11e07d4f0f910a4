/*
 * Sends HTTP requests through the browser and holds each answer until the frame loop asks for it.
 * request() files the callback and body in open_ under a new id, finished() copies the answer into
 * arrived_, and deliver() runs the callback and forgets the id. cancel() removes the id, so an
 * answer already waiting is skipped.
 */
#include "platform/web/web_net.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>

namespace {
void on_success(emscripten_fetch_t* f) { static_cast<WebNet*>(f->userData)->finished(f, true); }
void on_error(emscripten_fetch_t* f) { static_cast<WebNet*>(f->userData)->finished(f, false); }
}  // namespace

int WebNet::request(const std::string& method, const std::string& url, const std::string& body, int timeout_ms,
                    Done done) {
    const int id = next_id_++;
    // Entries of a std::map stay put as others are added, so the fetch can point into o.body.
    Open& o = open_[id];
    o.done = std::move(done);
    o.body = body;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Zero or a negative value sets no time limit.
    attr.timeoutMSecs = timeout_ms > 0 ? static_cast<unsigned long>(timeout_ms) : 0;
    attr.userData = this;
    attr.onsuccess = on_success;
    attr.onerror = on_error;
    static const char* const json_headers[] = {"Content-Type", "application/json", nullptr};
    if (!o.body.empty()) {
        attr.requestHeaders = json_headers;
        attr.requestData = o.body.data();
        attr.requestDataSize = o.body.size();
    }
    o.fetch = emscripten_fetch(&attr, url.c_str());
    // Not even started: it still gets its answer next frame, like every other failure.
    if (!o.fetch) arrived_.push_back({id, {0, "", "the request could not be started"}});
    return id;
}

// The body is copied because closing the fetch frees its data. A 404 arrives with ok false but a
// status, so its error text stays empty.
void WebNet::finished(emscripten_fetch_t* f, bool ok) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->second.fetch != f) continue;
        HttpReply r;
        r.status = f->status;
        if (f->data && f->numBytes > 0) r.body.assign(f->data, static_cast<size_t>(f->numBytes));
        if (!ok && r.status == 0) r.error = "no answer";
        // A busy service names its wait; only that header is read.
        if (r.status != 0) {
            const size_t len = emscripten_fetch_get_response_headers_length(f);
            if (len > 0 && len <= 16 * 1024) {
                std::string head(len + 1, '\0');
                emscripten_fetch_get_response_headers(f, head.data(), head.size());
                head.resize(len);
                r.retry_after = retry_after_of(head);
            }
        }
        arrived_.push_back({it->first, std::move(r)});
        it->second.fetch = nullptr;
        break;
    }
    emscripten_fetch_close(f);
}

void WebNet::cancel(int id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    if (it->second.fetch) emscripten_fetch_close(it->second.fetch);
    open_.erase(it);
}

// Each callback is moved out and its entry erased before it runs, so it may start or cancel
// requests; answers that arrive meanwhile wait for the next call.
void WebNet::deliver() {
    std::vector<Arrived> now;
    now.swap(arrived_);
    for (Arrived& a : now) {
        auto it = open_.find(a.id);
        if (it == open_.end()) continue;  // cancelled
        Done done = std::move(it->second.done);
        open_.erase(it);
        if (done) done(a.reply);
    }
}
