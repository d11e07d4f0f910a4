#include "static_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The web build's files are a few megabytes; anything far bigger is not one of them.
constexpr std::uintmax_t MAX_FILE = 64u << 20;

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; false for a broken escape.
bool decode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size() || hex(in[i + 1]) < 0 || hex(in[i + 2]) < 0) return false;
        out += static_cast<char>(hex(in[i + 1]) * 16 + hex(in[i + 2]));
        i += 2;
    }
    return true;
}

// The path's parts below the root, or false when one of them could step out or hide.
bool parts(const std::string& path, fs::path& rel) {
    rel.clear();
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(at, end - at);
        if (!part.empty()) {
            if (part[0] == '.' || part.find('\\') != std::string::npos || part.find('\0') != std::string::npos)
                return false;
            rel /= part;
        }
        at = end + 1;
    }
    return true;
}
}  // namespace

StaticFiles::StaticFiles(const fs::path& root) {
    std::error_code ec;
    fs::path r = fs::canonical(root, ec);
    if (!ec && fs::is_directory(r, ec)) root_ = r;
}

std::string StaticFiles::content_type(const std::string& ext) {
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".js" || ext == ".mjs") return "text/javascript; charset=utf-8";
    if (ext == ".wasm") return "application/wasm";
    if (ext == ".ttf") return "font/ttf";
    if (ext == ".css") return "text/css; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".ico") return "image/x-icon";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

BoardReply StaticFiles::handle(const BoardRequest& req, const std::string& path) const {
    if (req.method != "GET") {
        BoardReply r = error_reply(405, "only GET here");
        r.headers.emplace_back("Allow", "GET");
        return r;
    }
    std::string plain;
    if (!decode(path, plain)) return error_reply(400, "bad escape in the path");
    fs::path rel;
    if (!ok() || !parts(plain, rel)) return error_reply(404, "no such file");
    if (plain.empty() || plain.back() == '/') rel /= "index.html";
    std::error_code ec;
    fs::path file = fs::canonical(root_ / rel, ec);
    if (ec) return error_reply(404, "no such file");
    // A symbolic link inside may still point outside.
    auto inside = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
    if (inside.first != root_.end() || !fs::is_regular_file(file, ec)) return error_reply(404, "no such file");
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > MAX_FILE) return error_reply(404, "no such file");
    std::ifstream in(file, std::ios::binary);
    BoardReply r;
    r.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return error_reply(500, "the file could not be read");
    r.content_type = content_type(file.extension().string());
    // A new build must reach players at once; the files are small and loopback or a LAN is fast.
    r.headers.emplace_back("Cache-Control", "no-cache");
    r.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return r;
}
