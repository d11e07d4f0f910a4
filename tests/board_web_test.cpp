// skrumble-board --web: the game's web build beside the API, one address for both.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <fstream>

#include "board_process.h"

namespace fs = std::filesystem;

namespace {
// Finds a header whatever the case of its name and returns its value unchanged, or an empty text
// when it is missing. The search includes the line break before the name, so asking for "Encoding"
// does not hit "Content-Encoding".
std::string header(const HttpAnswer& a, const std::string& name) {
    std::string h = a.headers, want = "\r\n" + name + ": ";
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Lowering keeps the length, so a position found in the lowered copies also fits the original
    // text, from which the value is cut.
    size_t at = lower(h).find(lower(want));
    if (at == std::string::npos) return "";
    at += want.size();
    return h.substr(at, h.find("\r\n", at) - at);
}
}  // namespace

// The site directory has a file beside it that must stay out of reach. The cases try to get to it
// by plain and escaped climbs and through a link, and each answer is searched for its text.
TEST(BoardWeb, ServesTheBuildBesideTheApiAndNothingOutsideIt) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-web-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "site" / "sub");
    std::ofstream(dir / "site" / "index.html") << "<!doctype html>the page";
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    std::ofstream(dir / "site" / "skrumble.wasm", std::ios::binary) << std::string("\0asm", 4);
    std::ofstream(dir / "site" / "sub" / "index.html") << "inner";
    std::ofstream(dir / "site" / ".hidden") << "hidden";
    std::ofstream(dir / "secret.txt") << "SECRET";
    // The link lies inside the site but points out of it, so checking the requested path alone
    // would not be enough to refuse it.
    fs::create_symlink(dir / "secret.txt", dir / "site" / "leak.txt");

    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string(), "--web", (dir / "site").string()}));
    struct Case {
        std::string target;
        int status;
        std::string type;  // prefix of the Content-Type; empty: not checked
        std::string body;  // empty: not checked
    };
    // The escaped climbs hide the dots in one case and the slashes in another, so the path has to
    // be judged after decoding. An escape that cannot be decoded is a 400 rather than a 404.
    const Case cases[] = {
        {"/", 200, "text/html", "<!doctype html>the page"},
        {"/index.html?v=2", 200, "text/html", "<!doctype html>the page"},
        {"/skrumble.wasm", 200, "application/wasm", std::string("\0asm", 4)},
        {"/sub/", 200, "text/html", "inner"},
        {"/missing.js", 404, "application/json", ""},
        {"/../secret.txt", 404, "", ""},
        {"/%2e%2e/secret.txt", 404, "", ""},
        {"/sub/..%2f..%2fsecret.txt", 404, "", ""},
        {"/.hidden", 404, "", ""},
        {"/leak.txt", 404, "", ""},
        {"/%zz", 400, "", ""},
        // The API keeps its own paths: without a notice file the update check has nothing.
        {"/api/version?game=aisle-zindle-skrumble", 404, "application/json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        HttpAnswer a = http_get(s.port(), c.target);
        EXPECT_EQ(a.status, c.status);
        // Checked for every case, whatever its status, so a refusal cannot carry the file's text
        // either.
        EXPECT_EQ(a.body.find("SECRET"), std::string::npos);
        if (!c.type.empty()) {
            // Only the start is compared, which leaves room for a charset after the type.
            EXPECT_EQ(header(a, "Content-Type").rfind(c.type, 0), 0u) << header(a, "Content-Type");
        }
        if (!c.body.empty()) {
            EXPECT_EQ(a.body, c.body);
        }
    }
    // The path exists, so the 405 is about the method: the web build can be read but not posted
    // to.
    HttpAnswer post = http_raw(s.port(), "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(post.status, 405);
    s.stop();

    // A directory that is not there is a mistake worth stopping for.
    std::string cmd = std::string(SKRUMBLE_BOARD_BIN) + " --listen 127.0.0.1:0 --db '" + (dir / "c.db").string() +
                      "' --web '" + (dir / "nowhere").string() + "' 2>/dev/null";
    int rc = std::system(cmd.c_str());
    // The result of std::system is a wait status, so the exit code has to be taken out of it. The
    // code must be 2, and a process ended by a signal does not count.
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2);
    fs::remove_all(dir);
}

// The copies hold plain words instead of compressed data, so the body shows which file was sent.
// The later part checks when a client that holds a file already gets a 304 in place of the body.
TEST(BoardWeb, StreamsFilesWithValidatorsAndTheirPrecompressedCopies) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-web-copies-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "site");
    // Several pieces of the stream, and not a whole number of them.
    std::string big;
    // The numbers keep changing along the text, so a piece of the stream that was lost, repeated
    // or out of order would alter the body.
    for (int i = 0; big.size() < 300000; ++i) big += std::to_string(i * 7919) + ",";
    std::ofstream(dir / "site" / "big.wasm", std::ios::binary) << big;
    std::ofstream(dir / "site" / "big.wasm.gz", std::ios::binary) << "gzip copy";
    std::ofstream(dir / "site" / "big.wasm.br", std::ios::binary) << "brotli copy";
    std::ofstream(dir / "site" / "app.js") << "fresh script";
    std::ofstream(dir / "site" / "app.js.gz") << "stale copy";
    auto now = fs::last_write_time(dir / "site" / "app.js");
    // An hour's gap makes the copy clearly older than the script, whatever the precision of the
    // file system's times.
    fs::last_write_time(dir / "site" / "app.js.gz", now - std::chrono::hours(1));

    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string(), "--web", (dir / "site").string()}));
    // Requests are written out by hand so that a case can add its own headers. Each added header
    // must end in its own line break.
    auto get = [&](const std::string& path, const std::string& headers) {
        return http_raw(s.port(), "GET " + path + " HTTP/1.1\r\nHost: x\r\n" + headers + "Connection: close\r\n\r\n");
    };
    struct Case {
        std::string path, accept, body, encoding;
    };
    // With both encodings accepted, brotli is chosen. A q of 0 refuses an encoding, so "br;q=0,
    // gzip;q=0.5" gets the gzip copy and "br;q=0" alone gets the plain file.
    const Case cases[] = {
        {"/big.wasm", "", big, ""},
        {"/big.wasm", "gzip, deflate, br", "brotli copy", "br"},
        {"/big.wasm", "gzip", "gzip copy", "gzip"},
        {"/big.wasm", "br;q=0, gzip;q=0.5", "gzip copy", "gzip"},
        {"/big.wasm", "br;q=0", big, ""},
        {"/app.js", "gzip", "fresh script", ""},  // its copy is older than it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " with " + c.accept);
        HttpAnswer a = get(c.path, c.accept.empty() ? "" : "Accept-Encoding: " + c.accept + "\r\n");
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.body, c.body);
        EXPECT_EQ(header(a, "Content-Encoding"), c.encoding);
        // The length is that of the copy sent, not of the file asked for: 11 for "brotli copy".
        EXPECT_EQ(header(a, "Content-Length"), std::to_string(c.body.size()));
        // The type follows the requested path, so a compressed copy is still announced as wasm.
        EXPECT_EQ(header(a, "Content-Type").rfind(c.path == "/app.js" ? "text/javascript" : "application/wasm", 0), 0u);
        // Expected on plain answers too, since a shared cache must not hand one client's encoding
        // to another.
        EXPECT_EQ(header(a, "Vary"), "Accept-Encoding");
    }

    HttpAnswer first = get("/big.wasm", "");
    std::string etag = header(first, "ETag"), modified = header(first, "Last-Modified");
    ASSERT_FALSE(etag.empty());
    ASSERT_FALSE(modified.empty());
    EXPECT_NE(header(get("/big.wasm", "Accept-Encoding: br\r\n"), "ETag"), etag);  // each encoding its own
    // A browser may keep the file but has to ask again before using it, which is what makes the
    // validators below matter.
    EXPECT_EQ(header(first, "Cache-Control"), "no-cache");
    struct Revalidation {
        std::string headers;
        int status;
    };
    // A tag matches anywhere in the list, and also with the weak prefix W/. In the last case the
    // date alone would give 304, but the tag does not match, so the file is sent.
    for (const Revalidation& r : {Revalidation{"If-None-Match: " + etag + "\r\n", 304},
                                  Revalidation{"If-None-Match: \"other\", W/" + etag + "\r\n", 304},
                                  Revalidation{"If-None-Match: \"other\"\r\n", 200},
                                  Revalidation{"If-Modified-Since: " + modified + "\r\n", 304},
                                  // The tag decides when both are sent.
                                  Revalidation{"If-None-Match: \"other\"\r\nIf-Modified-Since: " + modified + "\r\n", 200}}) {
        SCOPED_TRACE(r.headers);
        HttpAnswer a = get("/big.wasm", r.headers);
        EXPECT_EQ(a.status, r.status);
        // A 304 carries no body; the other answers carry the whole file.
        EXPECT_EQ(a.body.size(), r.status == 304 ? 0u : big.size());
    }
    // A file changed since its validators were handed out is sent afresh.
    std::ofstream(dir / "site" / "big.wasm", std::ios::binary) << big << "more";
    // The old tag is sent after the file has grown by four bytes, so it must no longer match.
    HttpAnswer changed = get("/big.wasm", "If-None-Match: " + etag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, big + "more");
    s.stop();
    fs::remove_all(dir);
}
