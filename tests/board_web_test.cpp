// skrumble-board --web: the game's web build beside the API, one address for both.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board_process.h"

namespace fs = std::filesystem;

namespace {
std::string header(const HttpAnswer& a, const std::string& name) {
    std::string h = a.headers, want = "\r\n" + name + ": ";
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    size_t at = lower(h).find(lower(want));
    if (at == std::string::npos) return "";
    at += want.size();
    return h.substr(at, h.find("\r\n", at) - at);
}
}  // namespace

TEST(BoardWeb, ServesTheBuildBesideTheApiAndNothingOutsideIt) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-web-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "site" / "sub");
    std::ofstream(dir / "site" / "index.html") << "<!doctype html>the page";
    std::ofstream(dir / "site" / "skrumble.wasm", std::ios::binary) << std::string("\0asm", 4);
    std::ofstream(dir / "site" / "sub" / "index.html") << "inner";
    std::ofstream(dir / "site" / ".hidden") << "hidden";
    std::ofstream(dir / "secret.txt") << "SECRET";
    fs::create_symlink(dir / "secret.txt", dir / "site" / "leak.txt");

    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string(), "--web", (dir / "site").string()}));
    struct Case {
        std::string target;
        int status;
        std::string type;  // prefix of the Content-Type; empty: not checked
        std::string body;  // empty: not checked
    };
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
        EXPECT_EQ(a.body.find("SECRET"), std::string::npos);
        if (!c.type.empty()) {
            EXPECT_EQ(header(a, "Content-Type").rfind(c.type, 0), 0u) << header(a, "Content-Type");
        }
        if (!c.body.empty()) {
            EXPECT_EQ(a.body, c.body);
        }
    }
    HttpAnswer post = http_raw(s.port(), "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(post.status, 405);
    s.stop();

    // A directory that is not there is a mistake worth stopping for.
    std::string cmd = std::string(SKRUMBLE_BOARD_BIN) + " --listen 127.0.0.1:0 --db '" + (dir / "c.db").string() +
                      "' --web '" + (dir / "nowhere").string() + "' 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2);
    fs::remove_all(dir);
}
