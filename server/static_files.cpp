/*
 * Turns a GET path into a streamed file reply, a 304 or an error. handle() decodes the path, has
 * parts() refuse unwanted segments, and lets inside() resolve links and confirm the result is a
 * regular file under root_. It then looks for a precompressed copy the client accepts, builds the
 * validators from whatever will be sent, and compares them with the request's. The body isn't read
 * here: the reply carries a FileSource that fetches pieces as they are asked for, through the one
 * ChunkCache shared by all replies.
 */
#include "static_files.h"

#include <algorithm>
#include <ctime>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The web build's files are a few megabytes; anything far bigger is not one of them.
constexpr std::uintmax_t MAX_FILE = 64u << 20;
constexpr size_t CACHED_BYTES = 16u << 20;

// One file's bytes, read through the shared cache as the connection sends them.
class FileSource : public BodySource {
public:
    // The tag is the one handle() built the ETag from, so the pieces are requested under the same
    // version the client was told about.
    FileSource(std::shared_ptr<ChunkCache> cache, std::string file, std::string tag, unsigned long long size)
        : cache_(std::move(cache)), file_(std::move(file)), tag_(std::move(tag)), size_(size) {}
    unsigned long long size() const override { return size_; }
    std::shared_ptr<const std::string> piece(unsigned long long offset) const override {
        return cache_->piece(file_, tag_, offset);
    }

private:
    // Shared ownership keeps the cache alive for a reply still being sent, even if the StaticFiles
    // that made it is gone.
    std::shared_ptr<ChunkCache> cache_;
    std::string file_, tag_;
    unsigned long long size_;
};

// Whether an Accept-Encoding names the coding without refusing it (q=0).
bool accepts(std::string_view header, std::string_view coding) {
    while (!header.empty()) {
        size_t comma = header.find(',');
        std::string_view item = header.substr(0, comma);
        // The rest of the list is cut off before the item is examined, so the continue below
        // always moves on and the loop ends.
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        size_t semi = item.find(';');
        std::string_view name = item.substr(0, semi), params = semi == std::string_view::npos ? "" : item.substr(semi);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
        // The sizes are compared first, which keeps std::equal from running past the end of
        // coding. Only the header's side is lowercased, so callers must pass coding in lowercase.
        if (name.size() != coding.size() || !std::equal(name.begin(), name.end(), coding.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            continue;
        std::string p;
        for (char c : params)
            if (c != ' ' && c != '\t') p += c;
        // With blanks removed, ";q=0" and ";q=0.000" hold nothing but zeros and dots from position
        // 4 on and count as refused, while ";q=0.5" stops at the 5 and is accepted. Without
        // parameters p is empty, which accepts.
        bool refused = p.rfind(";q=0", 0) == 0 && p.find_first_not_of("0.", 4) == std::string::npos;
        return !refused;
    }
    return false;
}

// Whether If-None-Match lists this ETag (weak or strong) or is "*".
bool matches(std::string_view header, const std::string& etag) {
    while (!header.empty()) {
        size_t comma = header.find(',');
        std::string_view item = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Dropping the weak marker makes W/"x" equal to "x". The quotes stay on, because the etag
        // passed in carries its own.
        if (item.rfind("W/", 0) == 0) item.remove_prefix(2);
        if (item == "*" || item == etag) return true;
    }
    return false;
}

// Formats the time in UTC. handle() compares this text with If-Modified-Since as a string, so a
// change of format would also change which requests get a 304.
std::string http_date(long long unix_s) {
    std::time_t t = static_cast<std::time_t>(unix_s);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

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
        // The bounds test comes first so that neither digit is read past the end: in "a%4" the
        // escape starts at 1, and 1 + 2 reaches the size of 3, so it is broken.
        if (i + 2 >= in.size() || hex(in[i + 1]) < 0 || hex(in[i + 2]) < 0) return false;
        // For example, "%2F" gives 2 * 16 + 15 = 47, a slash, which parts() then treats as a
        // separator like any other.
        out += static_cast<char>(hex(in[i + 1]) * 16 + hex(in[i + 2]));
        i += 2;
    }
    return true;
}

// The path's parts below the root, or false when one of them could step out or hide.
bool parts(const std::string& path, fs::path& rel) {
    rel.clear();
    size_t at = 0;
    // Running while at equals the size lets an empty path, or the end of one with a trailing
    // slash, pass as an empty part, which is skipped. The last step sets at to size + 1 and ends
    // the loop.
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(at, end - at);
        if (!part.empty()) {
            // The leading-dot test covers "..", "." and hidden names at once. A NUL is refused
            // because system calls would end the name there and open something other than what was
            // checked.
            if (part[0] == '.' || part.find('\\') != std::string::npos || part.find('\0') != std::string::npos)
                return false;
            rel /= part;
        }
        at = end + 1;
    }
    return true;
}
}  // namespace

// A root that can't be resolved or isn't a directory leaves root_ empty. The constructor doesn't
// throw; ok() turns false and handle() answers 404 to GETs with a decodable path.
StaticFiles::StaticFiles(const fs::path& root) : pieces_(std::make_shared<ChunkCache>(CACHED_BYTES)) {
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
    // Decoding must come before parts(), so that "%2e%2e" is seen as ".." and refused. It happens
    // only once: "%252e" becomes the literal name "%2e".
    if (!decode(path, plain)) return error_reply(400, "bad escape in the path");
    fs::path rel;
    if (!ok() || !parts(plain, rel)) return error_reply(404, "no such file");
    // parts() drops the trailing slash, so the decoded path is asked instead. "docs/" becomes
    // docs/index.html, while "docs" names the directory itself and inside() rejects it.
    if (plain.empty() || plain.back() == '/') rel /= "index.html";
    fs::path file = inside(root_ / rel);
    if (file.empty()) return error_reply(404, "no such file");
    unsigned long long size = 0;
    long long mtime = 0;
    std::string tag = ChunkCache::tag_of(file.string(), &size, &mtime);
    if (tag.empty() || size > MAX_FILE) return error_reply(404, "no such file");
    // A compressed copy older than the file is left over from an earlier build.
    std::string encoding;
    fs::path send = file;
    // The order here sets the preference, not the client's: with "gzip, br" the .br copy is sent
    // if it is usable, and .gz is tried only otherwise.
    for (const char* coding : {"br", "gzip"}) {
        if (!accepts(req.accept_encoding, coding)) continue;
        // The copy goes through inside() as well, since it may itself be a symbolic link.
        fs::path copy = inside(file.string() + (coding == std::string("br") ? ".br" : ".gz"));
        unsigned long long copy_size = 0;
        long long copy_mtime = 0;
        std::string copy_tag = copy.empty() ? "" : ChunkCache::tag_of(copy.string(), &copy_size, &copy_mtime);
        // Equal times pass, so a copy made within the same second as its file is used.
        if (copy_tag.empty() || copy_mtime < mtime || copy_size > MAX_FILE) continue;
        encoding = coding;
        send = copy;
        tag = copy_tag;
        size = copy_size;
        break;
    }
    BoardReply r;
    // The coding is part of the tag, so a cached compressed body is not confirmed by the plain
    // file's validator or the reverse.
    std::string etag = "\"" + tag + (encoding.empty() ? "" : "-" + encoding) + "\"";
    std::string modified = http_date(mtime);
    r.headers = {{"ETag", etag},
                 {"Last-Modified", modified},
                 // A new build must reach players at once: the browser asks every time, and mostly hears 304.
                 {"Cache-Control", "no-cache"},
                 {"Vary", "Accept-Encoding"},
                 {"X-Content-Type-Options", "nosniff"}};
    // Taken from the original file: app.wasm sent as app.wasm.br must still be labelled
    // application/wasm.
    r.content_type = content_type(file.extension().string());
    // If-None-Match, when present, decides alone and the date is ignored. The date must match
    // Last-Modified exactly; a later one does not count as unchanged.
    bool unchanged = req.if_none_match.empty() ? req.if_modified_since == modified : matches(req.if_none_match, etag);
    if (unchanged) {
        r.status = 304;
        return r;
    }
    if (!encoding.empty()) r.headers.emplace_back("Content-Encoding", encoding);
    r.source = std::make_shared<FileSource>(pieces_, send.string(), tag, size);
    return r;
}

fs::path StaticFiles::inside(const fs::path& p) const {
    std::error_code ec;
    fs::path file = fs::canonical(p, ec);
    if (ec) return {};
    // A symbolic link inside may still point outside.
    auto in = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
    // The comparison goes by path components, not characters: with the root /srv/web, the file
    // /srv/webby/a differs at "webby" and is refused, though its text begins the same.
    if (in.first != root_.end() || !fs::is_regular_file(file, ec)) return {};
    return file;
}
