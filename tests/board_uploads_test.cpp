// Posts cost the service little until they are allowed: limits and the upload budget answer on the
// head alone, before a byte of the body is read, and a day's board takes posts only while it is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board_process.h"
#include "replay_check.h"

namespace fs = std::filesystem;

namespace {

struct Dir {
    fs::path path = fs::temp_directory_path() / ("skrumble-uploads-" + std::to_string(getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Dir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Dir() { fs::remove_all(path); }
};

std::string post_head(const std::string& target, const std::string& length_line) {
    return "POST " + target + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nConnection: close\r\n" +
           length_line + "\r\n";
}

// Sends a post's head asking leave to send its body, and returns the status of the first answer
// (100: the body may come; 0: none in time). The connection stays open in fd for the caller to close.
int asked_to_post(int port, const char* from, std::size_t declared, int& fd) {
    fd = connect_from(port, from, 5);
    if (fd < 0) return 0;
    std::string head = post_head("/api/scores", "Content-Length: " + std::to_string(declared) +
                                                    "\r\nExpect: 100-continue\r\n");
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    std::string got;
    char buf[1024];
    ssize_t n;
    while (got.find("\r\n\r\n") == std::string::npos && (n = recv(fd, buf, sizeof buf, 0)) > 0)
        got.append(buf, static_cast<std::size_t>(n));
    return got.compare(0, 9, "HTTP/1.1 ") == 0 ? std::atoi(got.c_str() + 9) : 0;
}

}  // namespace

TEST(BoardUploads, TheHeadAloneIsRefusedWhenTheBodyCouldNotBeTaken) {
    Dir dir;
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--rate-limit-writes", "1"}));
    const std::string p = player_id(1), q = player_id(2);
    // Each request sends its head only: an answer that waited for the body would never come.
    struct Case {
        const char* what;
        std::string request;
        const char* from;
        int status;
    } cases[] = {
        {"a declared body beyond the limit", post_head("/api/scores", "Content-Length: 10000000\r\n"), "127.0.0.2", 413},
        {"a deletion's body beyond its limit", post_head("/api/scores/delete", "Content-Length: 5000\r\n"), "127.0.0.2",
         413},
    };
    for (const Case& c : cases) EXPECT_EQ(http_raw(s.port(), c.request, c.from).status, c.status) << c.what;

    // A chunked body is held to the same limit as it grows.
    std::string chunk(64 * 1024, 'x');
    std::string chunked = post_head("/api/scores", "Transfer-Encoding: chunked\r\n");
    char size_line[16];
    std::snprintf(size_line, sizeof size_line, "%zx\r\n", chunk.size());
    for (std::size_t sent = 0; sent <= ReplayCheck::MAX_REPLAY_TEXT + 2048; sent += chunk.size())
        chunked += size_line + chunk + "\r\n";
    EXPECT_EQ(http_raw(s.port(), chunked, "127.0.0.2").status, 413);

    // One write a minute: the address's second post is refused on its head...
    ASSERT_EQ(http_post(s.port(), "/api/scores", score_body(p, "1-1-1", 100, utc_date(0)), "application/json",
                        "127.0.0.3")
                  .status,
              200);
    EXPECT_EQ(http_raw(s.port(), post_head("/api/scores", "Content-Length: 300000\r\n"), "127.0.0.3").status, 429);
    // ...and so is the player's, from anywhere, once the query names the player.
    EXPECT_EQ(http_raw(s.port(), post_head("/api/scores?player=" + p, "Content-Length: 300000\r\n"), "127.0.0.4")
                  .status,
              429);
    // A player named in the query must be the body's.
    EXPECT_EQ(http_post(s.port(), "/api/scores?player=" + player_id(3), score_body(p, "1-1-1", 100, utc_date(0)),
                        "application/json", "127.0.0.5")
                  .status,
              400);
    EXPECT_EQ(http_post(s.port(), "/api/scores?player=" + q, score_body(q, "1-1-1", 100, utc_date(0)),
                        "application/json", "127.0.0.6")
                  .status,
              200);
}

TEST(BoardUploads, StalledBodiesHoldNoMoreThanTheUploadBudget) {
    Dir dir;
    BoardService s;
    // 1 MiB in all; one address may hold one post of the largest size, no more.
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--rate-limit-writes", "0", "--upload-memory", "1"}));
    const std::size_t big = 300000;
    // A body that stops coming is given up on: its connection is closed and its room given back.
    int slow = -1;
    ASSERT_EQ(asked_to_post(s.port(), "127.0.0.7", 1000, slow), 100);
    send(slow, "{\"game\":", 8, MSG_NOSIGNAL);
    std::vector<int> held;
    // Bodies that never come: three addresses' uploads are let in and fill most of the room.
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        int fd = -1;
        EXPECT_EQ(asked_to_post(s.port(), from, big, fd), 100) << from;
        held.push_back(fd);
    }
    int fd = -1;
    EXPECT_EQ(asked_to_post(s.port(), "127.0.0.2", big, fd), 503);  // that address's share is taken
    close(fd);
    HttpAnswer full = http_raw(s.port(), post_head("/api/scores", "Content-Length: " + std::to_string(big) + "\r\n"),
                               "127.0.0.5");
    EXPECT_EQ(full.status, 503);  // and so is the whole room
    EXPECT_NE(full.headers.find("Retry-After"), std::string::npos);
    // Reads and a game's small post still fit.
    EXPECT_EQ(http_get(s.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0)).status, 200);
    EXPECT_EQ(http_post(s.port(), "/api/scores", score_body(player_id(9), "1-1-1", 100, utc_date(0)),
                        "application/json", "127.0.0.6")
                  .status,
              200);
    // A stalled client that goes gives its room back.
    for (int f : held) close(f);
    int status = 0;
    for (int i = 0; i < 200 && status != 100; ++i) {
        status = asked_to_post(s.port(), "127.0.0.5", big, fd);
        close(fd);
    }
    EXPECT_EQ(status, 100);
    // Within the body's deadline of 15 s, well before the 30 s a connection may wait for a request.
    EXPECT_TRUE(hung_up(slow, 25000));
    char c;
    EXPECT_EQ(recv(slow, &c, 1, 0), 0);  // closed, with nothing said
    close(slow);
}

TEST(BoardUploads, ADaysBoardTakesPostsOnlyWhileItIsOpen) {
    Dir dir;
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--rate-limit-writes", "0"}));
    struct Case {
        int day;
        int status;
    } cases[] = {{0, 200}, {-3, 422}, {2, 422}};
    for (const Case& c : cases) {
        HttpAnswer a = http_post(s.port(), "/api/scores", score_body(player_id(c.day + 10), "1-1-1", 100, utc_date(c.day)));
        EXPECT_EQ(a.status, c.status) << "day " << c.day << ": " << a.body;
    }
}
