#include "http_server.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <sys/resource.h>

#include <atomic>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "connection_table.h"
#include "redact.h"
#include "replay_check.h"
#include "upload_budget.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

constexpr size_t BODY_LIMIT = 1024;     // no honest request comes near it
constexpr size_t HEADER_LIMIT = 8192;
constexpr size_t POST_BODY_LIMIT = ReplayCheck::MAX_REPLAY_TEXT + 1024;
constexpr auto IDLE = std::chrono::seconds(30);
constexpr auto IDLE_GRACE = std::chrono::milliseconds(1000);  // a draining instance's idle connections, before closing
// From a post's head to the end of its body: a whole replay over a slow phone network takes a few
// seconds, so a body still trickling in after this is given up on and its memory goes back.
constexpr auto BODY_DEADLINE = std::chrono::seconds(15);

struct Shared {
    const BoardOptions& opt;
    const Router& router;
    std::unique_ptr<ConnectionTable> table;
    std::unique_ptr<UploadBudget> uploads;
    // Connections being told 503: each holds a descriptor until its client has read the answer, so
    // past this many a flood is just closed on, keeping the descriptors the store needs.
    std::atomic<int> turning_away{0};
    // SIGTERM: every answer closes its connection, so clients and proxies go elsewhere.
    std::atomic<bool> draining{false};
};
constexpr int MAX_TURNING_AWAY = 32;

BoardReply uploads_full(UploadBudget::Refusal why) {
    BoardReply r = error_reply(503, why == UploadBudget::Refusal::address_full
                                        ? "too many scores are arriving from your address, try again shortly"
                                        : "too many scores are arriving right now, try again shortly");
    r.headers.emplace_back("Retry-After", "5");
    return r;
}

BoardReply turned_away(ConnectionTable::Refusal why) {
    BoardReply r = error_reply(503, why == ConnectionTable::Refusal::address_full
                                        ? "too many connections from your address, try again shortly"
                                        : "the leaderboard is full right now, try again shortly");
    r.headers.emplace_back("Retry-After", "5");
    return r;
}

// One connection. Stream is a plain TCP stream or a TLS stream over one.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    Session(Shared& shared, Args&&... args) : shared_(shared), stream_(std::forward<Args>(args)...) {}
    ~Session() {
        if (counted_away_) --shared_.turning_away;
    }

    // Takes a place in the connection table, or answers 503 and goes when there is none.
    void start(const std::string& address, bool count_address) {
        auto ex = stream_.get_executor();
        auto shed = [weak = this->weak_from_this(), ex] {
            asio::post(ex, [weak] {
                if (auto self = weak.lock()) beast::get_lowest_layer(self->stream_).close();
            });
        };
        ConnectionTable::Refusal why;
        place_ = shared_.table->admit(address, count_address, std::move(shed), why);
        if (!place_) {
            if (shared_.turning_away.fetch_add(1) >= MAX_TURNING_AWAY) {
                --shared_.turning_away;
                beast::get_lowest_layer(stream_).close();
                return;
            }
            counted_away_ = true;
        }
        auto self = this->shared_from_this();
        asio::dispatch(ex, [self, why] {
            auto begin = [self, why] {
                if (!self->place_) return self->answer(turned_away(why), false, 11);
                self->read();
            };
            if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
                begin();
            } else {
                beast::get_lowest_layer(self->stream_).expires_after(IDLE);
                self->stream_.async_handshake(ssl::stream_base::server, [begin](beast::error_code ec) {
                    if (!ec) begin();
                });
            }
        });
    }

private:
    void read() {
        if (buffer_.size() == 0) place_->idle(true);
        parser_.emplace();
        // The parser weighs a declared length against the limit as the header ends, so it starts
        // at the post's and comes down for everything else once the header is read.
        parser_->body_limit(POST_BODY_LIMIT);
        parser_->header_limit(HEADER_LIMIT);
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec,
                                                                                               size_t) {
            if (ec) return self->on_read(ec);
            if (auto refused = self->admit()) {
                self->hold_.reset();
                if (self->place_) self->place_->idle(false);
                return self->answer(std::move(*refused), false, self->parser_->get().version());
            }
            auto body = [self] {
                http::async_read(self->stream_, self->buffer_, *self->parser_,
                                 [self](beast::error_code ec2, size_t) { self->on_read(ec2); });
            };
            // A client that waits to be told before it sends a body is told now that it may.
            auto expect = self->parser_->get().find(http::field::expect);
            if (self->parser_->get().version() < 11 || expect == self->parser_->get().end() ||
                !beast::iequals(expect->value(), "100-continue"))
                return body();
            static constexpr char go_on[] = "HTTP/1.1 100 Continue\r\n\r\n";
            asio::async_write(self->stream_, asio::buffer(go_on, sizeof go_on - 1),
                              [self, body](beast::error_code ec2, size_t) {
                                  if (ec2) return self->close();
                                  body();
                              });
        });
    }

    // What a request's head alone decides, before its body is read: a reply refuses it. A post
    // takes its body's room from the upload budget and has a deadline for the body to arrive.
    std::optional<BoardReply> admit() {
        const auto& head = parser_->get();
        std::string_view target(head.target().data(), head.target().size());
        // A score's post carries its round's replay; no other request needs more than a line.
        const bool upload = head.method() == http::verb::post && target.substr(0, target.find('?')) == "/api/scores";
        if (!upload) {
            auto declared = parser_->content_length();
            if (declared && *declared > BODY_LIMIT) return error_reply(413, "request body too large");
            parser_->body_limit(BODY_LIMIT);
        }
        BoardRequest early = request_head(head);
        if (upload) {
            // The parser holds a declared length whole from the start; a chunked body may grow to the limit.
            std::size_t room = parser_->content_length() ? static_cast<std::size_t>(*parser_->content_length())
                               : parser_->chunked()     ? POST_BODY_LIMIT
                                                        : 0;
            UploadBudget::Refusal why;
            if (room > 0 && !(hold_ = shared_.uploads->reserve(early.client, room, why))) return uploads_full(why);
            beast::get_lowest_layer(stream_).expires_after(BODY_DEADLINE);
        }
        return shared_.router.admit(early);
    }

    BoardRequest request_head(const http::request<http::string_body>& req) {
        BoardRequest r;
        r.method = std::string(req.method_string());
        r.target = std::string(req.target());
        if (auto it = req.find(http::field::content_type); it != req.end()) r.content_type = std::string(it->value());
        r.client = client_address(req);
        return r;
    }

    void on_read(beast::error_code ec) {
        auto held = std::move(hold_);  // the body's room, given back once this request is handed on
        if (place_) place_->idle(false);
        if (ec == http::error::body_limit) return answer(error_reply(413, "request body too large"), false, 11);
        if (ec == http::error::header_limit) return answer(error_reply(431, "request headers too large"), false, 11);
        if (ec) {
            // A client that hangs up or idles out just goes; garbage gets a 400.
            if (ec.category() == beast::error_code(http::error::end_of_stream).category() &&
                ec != http::error::end_of_stream && ec != http::error::partial_message)
                return answer(error_reply(400, "malformed request"), false, 11);
            return close();
        }
        auto& req = parser_->get();
        BoardRequest r = request_head(req);
        r.admitted = true;
        for (auto [field, dst] : {std::pair{http::field::if_none_match, &r.if_none_match},
                                  std::pair{http::field::if_modified_since, &r.if_modified_since},
                                  std::pair{http::field::accept_encoding, &r.accept_encoding}})
            if (auto it = req.find(field); it != req.end()) *dst = std::string(it->value());
        r.body = std::move(req.body());
        // The reply may come from a store queue's thread; it is answered back on this connection's own loop.
        auto done = [self = this->shared_from_this(), keep_alive = req.keep_alive(),
                     version = req.version()](BoardReply reply) {
            asio::dispatch(self->stream_.get_executor(), [self, keep_alive, version, reply = std::move(reply)]() mutable {
                self->answer(std::move(reply), keep_alive, version);
            });
        };
        try {
            shared_.router.handle(r, done);
        } catch (const std::exception& e) {
            std::cerr << "skrumble-board: request from " << redact_address(r.client) << " failed: " << e.what() << "\n";
            done(error_reply(500, "something went wrong"));
        }
    }

    std::string client_address(const http::request<http::string_body>& req) {
        beast::error_code ec;
        auto ep = beast::get_lowest_layer(stream_).socket().remote_endpoint(ec);
        if (ec) return "?";
        std::string peer = ep.address().to_string();
        // Behind a proxy on this machine, the last hop it added is the client.
        if (shared_.opt.behind_proxy && ep.address().is_loopback()) {
            // A proxy may append its own header line rather than merge: the last line holds the last hop.
            auto lines = req.equal_range("X-Forwarded-For");
            std::string_view v;
            for (auto it = lines.first; it != lines.second; ++it) v = std::string_view(it->value().data(), it->value().size());
            if (lines.first != lines.second) {
                size_t comma = v.rfind(',');
                std::string_view last = comma == std::string_view::npos ? v : v.substr(comma + 1);
                while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
                while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
                if (!last.empty() && last.size() < 64) return std::string(last);
            }
        }
        return peer;
    }

    void answer(BoardReply reply, bool keep_alive, unsigned version) {
        if (reply.source) return stream(std::move(reply), keep_alive, version);
        res_.emplace();
        res_->version(version);
        res_->result(static_cast<unsigned>(reply.status));
        res_->set(http::field::content_type, reply.content_type);
        res_->set(http::field::cache_control, "no-store");
        for (auto& [k, v] : reply.headers) res_->set(k, v);
        res_->body() = std::move(reply.body);
        keep_alive = keep_alive && !shared_.draining.load();
        res_->keep_alive(keep_alive);
        res_->prepare_payload();
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        http::async_write(stream_, *res_, [self = this->shared_from_this(), keep_alive](beast::error_code ec, size_t) {
            if (ec) return self->close();
            if (keep_alive) return self->read();
            self->close();
        });
    }

    // A long body: the head, then one piece at a time, so the connection holds one piece, not the file.
    void stream(BoardReply reply, bool keep_alive, unsigned version) {
        head_.emplace();
        head_->version(version);
        head_->result(static_cast<unsigned>(reply.status));
        head_->set(http::field::content_type, reply.content_type);
        for (auto& [k, v] : reply.headers) head_->set(k, v);
        head_->set(http::field::content_length, std::to_string(reply.source->size()));
        keep_alive = keep_alive && !shared_.draining.load();
        head_->keep_alive(keep_alive);
        source_ = std::move(reply.source);
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        http::async_write(stream_, *head_, [self = this->shared_from_this(), keep_alive](beast::error_code ec, size_t) {
            if (ec) return self->close();
            self->send_piece(0, keep_alive);
        });
    }

    void send_piece(unsigned long long offset, bool keep_alive) {
        if (offset >= source_->size()) {
            source_.reset();
            return keep_alive ? read() : close();
        }
        auto piece = source_->piece(offset);
        if (!piece || piece->empty()) return close();  // the file changed under us: cut the reply short
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        asio::async_write(stream_, asio::buffer(*piece),
                          [self = this->shared_from_this(), piece, offset, keep_alive](beast::error_code ec, size_t) {
                              if (ec) return self->close();
                              self->send_piece(offset + piece->size(), keep_alive);
                          });
    }

    void close() {
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(2));
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            beast::error_code ec;
            stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
            drain();
        } else {
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        }
    }

    // Reads what the client still sends (a refused oversized body, say) until it
    // hangs up, so closing with unread data doesn't reset away our answer.
    void drain() {
        stream_.async_read_some(asio::buffer(scratch_), [self = this->shared_from_this()](beast::error_code ec, size_t n) {
            self->drained_ += n;
            if (!ec && self->drained_ < 65536) self->drain();
        });
    }

    Shared& shared_;
    Stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> res_;
    std::optional<http::response<http::empty_body>> head_;
    std::shared_ptr<const BodySource> source_;
    std::unique_ptr<ConnectionTable::Place> place_;
    std::unique_ptr<UploadBudget::Hold> hold_;
    bool counted_away_ = false;
    std::array<char, 4096> scratch_{};
    size_t drained_ = 0;
};

}  // namespace

struct HttpServer::Impl {
    explicit Impl(const BoardOptions& o, const Router& r) : shared{o, r, nullptr, nullptr} {}
    Shared shared;
    // One event loop per thread, each connection on one of them: a loop shared by every thread
    // made them queue on its lock, and needed a strand per connection besides.
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keep_running;
    size_t next_loop = 0;
    asio::io_context ioc{1};  // the acceptor's, the signals' and the back-off timer's
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{ioc};
    asio::steady_timer retry{ioc};
    std::chrono::milliseconds backoff{0};
    asio::steady_timer drain_timer{ioc};
    std::chrono::steady_clock::time_point drain_until, shed_idle_at;

    // SIGTERM: no new connections, every answer closes its connection, and the loops stop when none is
    // left or the deadline passes. An idle connection may still send one request for a moment (a
    // balancer's /healthz learns 503 on it, and a proxy's request already on its way is answered) before
    // it is closed. A post whose store call was made but whose answer never went out was not
    // acknowledged, so nothing acknowledged is lost either way.
    std::function<void()> on_drain;
    void drain(std::chrono::seconds deadline) {
        if (shared.draining.exchange(true)) return;  // a second signal changes nothing
        beast::error_code ignored;
        acceptor.close(ignored);
        retry.cancel();
        if (on_drain) on_drain();
        auto now = std::chrono::steady_clock::now();
        drain_until = now + deadline;
        shed_idle_at = now + std::min(IDLE_GRACE, std::chrono::duration_cast<std::chrono::milliseconds>(deadline) / 2);
        drain_step();
    }
    void drain_step() {
        if (std::chrono::steady_clock::now() >= shed_idle_at)
            while (shared.table->shed_one()) {
            }
        if (shared.table->open() == 0 || std::chrono::steady_clock::now() >= drain_until) {
            for (auto& loop : loops) loop->stop();
            return;
        }
        drain_timer.expires_after(std::chrono::milliseconds(20));
        drain_timer.async_wait([this](beast::error_code ec) {
            if (!ec) drain_step();
        });
    }

    void accept() {
        asio::io_context& loop = *loops[next_loop++ % loops.size()];
        acceptor.async_accept(loop, [this](beast::error_code ec, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (ec) return back_off();
            backoff = std::chrono::milliseconds(0);
            serve(std::move(socket));
            accept();
        });
    }

    // Out of descriptors (or memory): accepting again at once would fail again at once and spin.
    // Shedding an idle connection frees a descriptor; the wait grows while the trouble lasts.
    void back_off() {
        shared.table->shed_one();
        backoff = std::clamp(backoff * 2, std::chrono::milliseconds(10), std::chrono::milliseconds(500));
        retry.expires_after(backoff);
        retry.async_wait([this](beast::error_code ec) {
            if (!ec && acceptor.is_open()) accept();
        });
    }

    void serve(tcp::socket socket) {
        beast::error_code ec;
        socket.set_option(tcp::no_delay(true), ec);
        auto peer = socket.remote_endpoint(ec);
        if (ec) return;
        // A proxy on this machine carries many clients over its connections: its address has no allowance.
        bool count_address = !(shared.opt.behind_proxy && peer.address().is_loopback());
        std::string address = peer.address().to_string();
        if (tls)
            std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared, std::move(socket), *tls)
                ->start(address, count_address);
        else
            std::make_shared<Session<beast::tcp_stream>>(shared, std::move(socket))->start(address, count_address);
    }
};

namespace {
// Raises the descriptor limit as far as allowed and returns how many connections fit under it,
// leaving room for the store's files and connections and the static files being read.
int connection_room() {
    rlimit lim{};
    if (getrlimit(RLIMIT_NOFILE, &lim) != 0) return 1000;
    if (lim.rlim_cur < lim.rlim_max) {
        rlimit raised = lim;
        raised.rlim_cur = std::min<rlim_t>(lim.rlim_max, 1 << 20);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) lim = raised;
    }
    long long n = static_cast<long long>(std::min<rlim_t>(lim.rlim_cur, 1 << 20));
    return static_cast<int>(n > 256 ? n - 96 : std::max(8LL, n / 2));
}
}  // namespace

HttpServer::HttpServer(const BoardOptions& options, const Router& router)
    : impl_(std::make_unique<Impl>(options, router)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::draining() const { return impl_->shared.draining.load(); }

void HttpServer::on_drain(std::function<void()> fn) { impl_->on_drain = std::move(fn); }

int HttpServer::connections() const { return impl_->shared.table ? impl_->shared.table->open() : 0; }

int HttpServer::run() {
    const BoardOptions& o = impl_->shared.opt;
    beast::error_code ec;
    if (!o.tls_cert.empty()) {
        impl_->tls.emplace(ssl::context::tls_server);
        auto& t = *impl_->tls;
        t.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                      ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        t.use_certificate_chain_file(o.tls_cert, ec);
        if (!ec) t.use_private_key_file(o.tls_key, ssl::context::pem, ec);
        if (ec) {
            std::cerr << "skrumble-board: cannot load the certificate or key: " << ec.message() << "\n";
            return 2;
        }
    }
    auto addr = asio::ip::make_address(o.listen_host, ec);
    if (ec) {
        std::cerr << "skrumble-board: --listen wants an IP address, not " << o.listen_host << "\n";
        return 2;
    }
    tcp::endpoint ep(addr, static_cast<unsigned short>(o.listen_port));
    auto& acc = impl_->acceptor;
    acc.open(ep.protocol(), ec);
    if (!ec) acc.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acc.bind(ep, ec);
    if (!ec) acc.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        std::cerr << "skrumble-board: cannot listen on " << o.listen_host << ":" << o.listen_port << ": "
                  << ec.message() << "\n";
        return 1;
    }
    int port = acc.local_endpoint().port();
    int threads = o.threads > 0 ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    int room = connection_room();
    int max_connections = o.max_connections > 0 ? std::min(o.max_connections, room) : room;
    impl_->shared.table = std::make_unique<ConnectionTable>(max_connections, o.max_per_address);
    // One address may hold a sixteenth of the room, but always enough for one post of the largest size.
    const std::size_t upload_room = static_cast<std::size_t>(o.upload_memory_mib) << 20;
    impl_->shared.uploads = std::make_unique<UploadBudget>(upload_room, std::max(upload_room / 16, POST_BODY_LIMIT));
    std::cout << "{\"event\":\"listening\",\"address\":\"" << o.listen_host << "\",\"port\":" << port
              << ",\"tls\":" << (impl_->tls ? "true" : "false") << ",\"threads\":" << threads
              << ",\"max_connections\":" << max_connections << "}" << std::endl;

    for (int i = 0; i < threads; ++i) {
        impl_->loops.push_back(std::make_unique<asio::io_context>(1));
        impl_->keep_running.push_back(asio::make_work_guard(*impl_->loops.back()));
    }
    asio::signal_set signals(impl_->ioc, SIGINT, SIGTERM);
    signals.async_wait([this, &o](beast::error_code ec, int) {
        if (!ec) impl_->drain(std::chrono::seconds(o.drain_seconds));
    });
    impl_->accept();
    std::vector<std::thread> pool;
    for (auto& loop : impl_->loops) pool.emplace_back([&loop] { loop->run(); });
    impl_->ioc.run();
    for (auto& t : pool) t.join();
    return 0;
}
