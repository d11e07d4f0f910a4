// The leaderboard service against greedy clients and a stuck disk: connection allowances, a writer
// held up from outside, forwarded addresses spread over header lines, Redis restarting, and a second
// process writing to the same SQLite file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>

#include "board_process.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name)
        : path(fs::temp_directory_path() / ("skrumble-abuse-" + std::to_string(getpid()) + "-" + name)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string board_target(const std::string& player = "") {
    std::string t = "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0);
    return player.empty() ? t : t + "&player=" + player;
}

HttpAnswer get_from(int port, const std::string& target, const char* from, const std::string& extra = "") {
    return http_raw(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\n" + extra + "Connection: close\r\n\r\n", from);
}

long long ms_since(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

}  // namespace

TEST(BoardAbuse, EachAddressHasAnAllowanceAndAFullServiceShedsTheIdlest) {
    TempDir dir("conns");
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--max-connections", "6", "--max-per-address", "3"}));
    std::vector<int> greedy;
    // Connections are placed in the order they are accepted, so each request below comes after the
    // sockets opened before it.
    for (int i = 0; i < 3; ++i) greedy.push_back(idle_socket(s.port(), "127.0.0.5"));
    HttpAnswer refused = get_from(s.port(), board_target(), "127.0.0.5");
    EXPECT_EQ(refused.status, 503);
    EXPECT_TRUE(refused.json()["error"].is_string()) << refused.body;
    EXPECT_NE(refused.headers.find("Retry-After: "), std::string::npos);
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1").status, 200);

    // Three more from elsewhere fill the service (once the answered ones have gone); a newcomer then
    // takes the place of the idlest.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 3; ++i) greedy.push_back(idle_socket(s.port(), "127.0.0.6"));
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1").status, 200);
    EXPECT_TRUE(hung_up(greedy[0], 2000)) << "the connection idle longest was not shed";
    for (size_t i = 1; i < greedy.size(); ++i) EXPECT_FALSE(hung_up(greedy[i], 0)) << "connection " << i;
    for (int fd : greedy) close(fd);
}

// Each client told 503 holds a descriptor until it reads the answer; a flood that never reads must
// not hold them all, so past a few the service just closes on it.
TEST(BoardAbuse, AFloodThatNeverReadsItsRefusalsIsClosedOn) {
    TempDir dir("flood");
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--max-per-address", "2"}));
    std::vector<int> flood;
    for (int i = 0; i < 100; ++i) flood.push_back(idle_socket(s.port(), "127.0.0.7"));
    int told_503 = 0, closed_on = 0, kept = 0;
    for (int fd : flood) {
        if (!hung_up(fd, 1000)) {
            ++kept;
            continue;
        }
        char buf[64] = {};
        ssize_t n = recv(fd, buf, sizeof buf - 1, MSG_DONTWAIT);
        if (n > 0 && std::string(buf).rfind("HTTP/1.1 503", 0) == 0) ++told_503;
        if (n <= 0) ++closed_on;
    }
    EXPECT_EQ(kept, 2);
    EXPECT_GE(told_503, 1);
    EXPECT_LE(told_503, 32);
    EXPECT_EQ(told_503 + closed_on, 98);
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1").status, 200);
    for (int fd : flood) close(fd);
}

TEST(BoardAbuse, AWriterHeldUpFromOutsideGetsFast503sWhileReadsGoOn) {
    TempDir dir("stuck");
    std::string db = (dir.path / "b.db").string();
    BoardService s;
    ASSERT_TRUE(s.start({"--db", db, "--rate-limit-reads", "0", "--rate-limit-writes", "0"}));
    ASSERT_EQ(http_post(s.port(), "/api/scores", score_body(player_id(1), "1-2-3", 500, utc_date(0))).status, 200);

    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &outside), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outside, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    std::atomic<int> posts_503{0}, reads_ok{0};
    std::atomic<long long> slowest_post{0}, slowest_read{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 6; ++i)
        clients.emplace_back([&, i] {
            auto t = Clock::now();
            HttpAnswer a = http_post(s.port(), "/api/scores", score_body(player_id(100 + i), "1-2-3", 900, utc_date(0)));
            if (a.status == 503) ++posts_503;
            slowest_post = std::max(slowest_post.load(), ms_since(t));
        });
    for (int i = 0; i < 4; ++i)
        clients.emplace_back([&, i] {
            for (int k = 0; k < 5; ++k) {
                auto t = Clock::now();
                // A different player each time, so the store itself is read, not a kept reply.
                HttpAnswer a = http_get(s.port(), board_target(player_id(1000 + 10 * i + k)));
                if (a.status == 200 && a.json()["top"][0]["score"] == 500) ++reads_ok;
                slowest_read = std::max(slowest_read.load(), ms_since(t));
            }
        });
    for (auto& c : clients) c.join();
    EXPECT_EQ(posts_503.load(), 6);
    EXPECT_LT(slowest_post.load(), 4000);  // the game gives up at 10 s
    EXPECT_EQ(reads_ok.load(), 20);
    EXPECT_LT(slowest_read.load(), 1000);

    sqlite3_exec(outside, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outside);
    ASSERT_EQ(http_post(s.port(), "/api/scores", score_body(player_id(2), "1-2-3", 700, utc_date(0))).status, 200);
    EXPECT_EQ(http_get(s.port(), board_target()).json()["top"][0]["score"], 700);
}

TEST(BoardAbuse, ForwardedForTakesTheLastHopOverEveryHeaderLine) {
    TempDir dir("xff");
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir.path / "b.db").string(), "--behind-proxy", "--rate-limit-reads", "1"}));
    auto lines = [](std::initializer_list<const char*> hops) {
        std::string h;
        for (const char* hop : hops) h += std::string("X-Forwarded-For: ") + hop + "\r\n";
        return h;
    };
    // The proxy appended its own line with the real client, 9.9.9.9, after the client's own.
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1", lines({"1.1.1.1", "9.9.9.9"})).status, 200);
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1", lines({"2.2.2.2", "9.9.9.9"})).status, 429);
    EXPECT_EQ(get_from(s.port(), board_target(), "127.0.0.1", lines({"9.9.9.9", "3.3.3.3, 8.8.8.8"})).status, 200);
}

TEST(BoardAbuse, ARedisRestartCostsNoRequest) {
    RedisServer redis;
    ASSERT_TRUE(redis.start());
    BoardService s;
    ASSERT_TRUE(s.start({"--redis", "127.0.0.1:" + std::to_string(redis.port()), "--rate-limit-reads", "0",
                         "--rate-limit-writes", "0"}));
    // Several requests at once leave several connections in the pool.
    std::vector<std::thread> burst;
    for (int i = 0; i < 12; ++i)
        burst.emplace_back([&, i] { http_get(s.port(), board_target(player_id(i))); });
    for (auto& t : burst) t.join();
    ASSERT_TRUE(redis.restart());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(http_get(s.port(), board_target(player_id(50 + i))).status, 200) << i;
    EXPECT_EQ(http_post(s.port(), "/api/scores", score_body(player_id(3), "1-2-3", 40, utc_date(0))).status, 200);
}

TEST(BoardAbuse, AKeptBoardReplyGivesWayToAPostThroughAnotherProcess) {
    TempDir dir("shared");
    std::string db = (dir.path / "b.db").string();
    BoardService a, b;
    ASSERT_TRUE(a.start({"--db", db}));
    ASSERT_TRUE(b.start({"--db", db}));
    const std::string p = player_id(7);
    EXPECT_TRUE(http_get(b.port(), board_target(p)).json()["you"].is_null());  // kept by b
    ASSERT_EQ(http_post(a.port(), "/api/scores", score_body(p, "3-7-42", 4200, utc_date(0))).status, 200);
    // b keeps its reply until the store changes, so any answer with the score says it noticed; how
    // soon is for a bench to say, and the wait's bound only stops a hung test.
    auto t = Clock::now();
    json seen;
    while (ms_since(t) < 60000) {
        seen = http_get(b.port(), board_target(p)).json();
        if (!seen["you"].is_null()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(seen["you"]["score"], 4200);
}
