#include "http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "redact.h"
#include "replay_check.h"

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

struct Shared {
    const BoardOptions& opt;
    const Router& router;
};

// One connection. Stream is a plain TCP stream or a TLS stream over one.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    Session(Shared& shared, Args&&... args) : shared_(shared), stream_(std::forward<Args>(args)...) {}

    void start() {
        auto self = this->shared_from_this();
        asio::dispatch(stream_.get_executor(), [self] {
            if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
                self->read();
            } else {
                beast::get_lowest_layer(self->stream_).expires_after(IDLE);
                self->stream_.async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                    if (!ec) self->read();
                });
            }
        });
    }

private:
    void read() {
        parser_.emplace();
        // The parser weighs a declared length against the limit as the header ends, so it starts
        // at the post's and comes down for everything else once the header is read.
        parser_->body_limit(POST_BODY_LIMIT);
        parser_->header_limit(HEADER_LIMIT);
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec,
                                                                                               size_t) {
            if (ec) return self->on_read(ec);
            // A score's post carries its round's replay; no other request needs more than a line.
            const auto& head = self->parser_->get();
            if (head.method() != http::verb::post || head.target() != "/api/scores") {
                auto declared = self->parser_->content_length();
                if (declared && *declared > BODY_LIMIT) return self->on_read(http::error::body_limit);
                self->parser_->body_limit(BODY_LIMIT);
            }
            http::async_read(self->stream_, self->buffer_, *self->parser_,
                             [self](beast::error_code ec2, size_t) { self->on_read(ec2); });
        });
    }

    void on_read(beast::error_code ec) {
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
        BoardRequest r;
        r.method = std::string(req.method_string());
        r.target = std::string(req.target());
        if (auto it = req.find(http::field::content_type); it != req.end()) r.content_type = std::string(it->value());
        r.body = std::move(req.body());
        r.client = client_address(req);
        BoardReply reply;
        try {
            reply = shared_.router.handle(r);
        } catch (const std::exception& e) {
            std::cerr << "skrumble-board: request from " << redact_address(r.client) << " failed: " << e.what() << "\n";
            reply = error_reply(500, "something went wrong");
        }
        answer(std::move(reply), req.keep_alive(), req.version());
    }

    std::string client_address(const http::request<http::string_body>& req) {
        beast::error_code ec;
        auto ep = beast::get_lowest_layer(stream_).socket().remote_endpoint(ec);
        if (ec) return "?";
        std::string peer = ep.address().to_string();
        // Behind a proxy on this machine, the last hop it added is the client.
        if (shared_.opt.behind_proxy && ep.address().is_loopback()) {
            if (auto it = req.find("X-Forwarded-For"); it != req.end()) {
                std::string_view v(it->value().data(), it->value().size());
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
        res_.emplace();
        res_->version(version);
        res_->result(static_cast<unsigned>(reply.status));
        res_->set(http::field::content_type, reply.content_type);
        res_->set(http::field::cache_control, "no-store");
        for (auto& [k, v] : reply.headers) res_->set(k, v);
        res_->body() = std::move(reply.body);
        res_->keep_alive(keep_alive);
        res_->prepare_payload();
        beast::get_lowest_layer(stream_).expires_after(IDLE);
        http::async_write(stream_, *res_, [self = this->shared_from_this(), keep_alive](beast::error_code ec, size_t) {
            if (ec) return self->close();
            if (keep_alive) return self->read();
            self->close();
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
    std::array<char, 4096> scratch_{};
    size_t drained_ = 0;
};

}  // namespace

struct HttpServer::Impl {
    explicit Impl(Shared s) : shared(s) {}
    Shared shared;
    asio::io_context ioc;
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{ioc};

    void accept() {
        acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
            if (!ec) {
                socket.set_option(tcp::no_delay(true), ec);
                if (tls)
                    std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared, std::move(socket), *tls)
                        ->start();
                else
                    std::make_shared<Session<beast::tcp_stream>>(shared, std::move(socket))->start();
            }
            if (acceptor.is_open()) accept();
        });
    }
};

HttpServer::HttpServer(const BoardOptions& options, const Router& router)
    : impl_(std::make_unique<Impl>(Shared{options, router})) {}

HttpServer::~HttpServer() = default;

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
    std::cout << "{\"event\":\"listening\",\"address\":\"" << o.listen_host << "\",\"port\":" << port
              << ",\"tls\":" << (impl_->tls ? "true" : "false") << ",\"threads\":" << threads << "}" << std::endl;

    asio::signal_set signals(impl_->ioc, SIGINT, SIGTERM);
    signals.async_wait([this](beast::error_code, int) {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        impl_->ioc.stop();
    });
    impl_->accept();
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back([this] { impl_->ioc.run(); });
    impl_->ioc.run();
    for (auto& t : pool) t.join();
    return 0;
}
