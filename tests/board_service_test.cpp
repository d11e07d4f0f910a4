// The leaderboard service, run for real on loopback against each backend.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "board_process.h"
#include "content/lb_words.h"
#include "redis_cluster_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each test runs once per backend named by the parameter, and only the store which that name needs
// is started. SetUp prepares an empty directory and the store, launch starts the service on it,
// and post and board then talk to the service over HTTP. The service is not started by SetUp, so a
// test calls launch first and can choose its rate limits there. A second launch within a test uses
// the same store arguments, which is how data is checked across a restart.
class BoardServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test holds a slash, as in
        // "KillNineLosesNoAnsweredPost/redis". Left in, it would split the directory name into two
        // path levels.
        for (char& c : name)
            if (c == '/') c = '-';
        dir_ = fs::temp_directory_path() / ("skrumble-board-" + std::to_string(getpid()) + "-" + name);
        // A process id can come round again, so a directory left by an earlier run may carry the
        // same name. Its board.db would bring old scores into a test that counts players.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (GetParam() == "redis") {
            // A fatal failure in SetUp skips the test body, but TearDown still runs and removes
            // the directory.
            ASSERT_TRUE(redis_.start()) << "redis-server did not start";
        }
        if (GetParam() == "cluster") {
            ASSERT_TRUE(cluster_.start()) << "the Redis Cluster did not start";
        }
    }
    void TearDown() override {
        // The service goes first because, with the sqlite backend, its open database lies in the
        // directory removed next.
        service_.stop();
        fs::remove_all(dir_);
    }

    // The redis and cluster branches read the port or seeds of servers that SetUp has already
    // started. Any other parameter falls through to a database file in dir_, so a new backend name
    // needs a branch here and one in SetUp.
    std::vector<std::string> store_args() const {
        if (GetParam() == "redis") return {"--redis", "127.0.0.1:" + std::to_string(redis_.port())};
        if (GetParam() == "cluster") return {"--redis-cluster", cluster_.seeds()};
        return {"--db", (dir_ / "board.db").string()};
    }
    // Both limits are passed even when they are 0. Tests that post dozens of times in a row from
    // one address rely on 0 meaning no limit.
    void launch(int reads = 0, int writes = 0) {
        auto args = store_args();
        for (const std::string& a : {std::string("--rate-limit-reads"), std::to_string(reads),
                                     std::string("--rate-limit-writes"), std::to_string(writes)})
            args.push_back(a);
        ASSERT_TRUE(service_.start(args)) << "skrumble-board did not start";
    }

    // The day is an offset from today in UTC: 0 is today's board and -1 yesterday's. The status is
    // left to the caller, since some tests expect a refusal.
    HttpAnswer post(const std::string& player, const std::string& code, long long score, int day = 0) {
        return http_post(service_.port(), "/api/scores", score_body(player, code, score, utc_date(day)));
    }
    // Without a player the query has no player parameter at all, rather than an empty one. Every
    // call is a read that counts against the read limit, which matters in the rate limit test.
    json board(const std::string& player = "", int limit = 10, int day = 0) {
        std::string t = "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(day) +
                        "&limit=" + std::to_string(limit);
        if (!player.empty()) t += "&player=" + player;
        HttpAnswer a = http_get(service_.port(), t);
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(a.status, 200) << a.body;
        return a.json();
    }

    fs::path dir_;
    RedisServer redis_;
    LocalRedisCluster cluster_;
    BoardService service_;
};

TEST_P(BoardServiceTest, FiftyPlayersRankWithTiesInTheOrderTheyGotThere) {
    launch();
    // Players come in threes with the same score; within each three the highest
    // id posts first, so the order among equals is by time, not by id.
    struct Expect {
        std::string player, name;
        long long score, rank;
    };
    std::vector<Expect> expected;
    // The loop makes 17 groups, g from 0 to 16. Groups 0 to 15 hold three players each and the
    // last holds players 48 and 49.
    for (int g = 0; g * 3 < 50; ++g)
        for (int k = 2; k >= 0; --k) {
            int i = g * 3 + k;
            // Only g = 16 with k = 2 gets here, giving i = 50, one past the last player.
            if (i >= 50) continue;
            // The last part is i + 1, so all fifty names differ and a swapped row shows up by
            // name. Player 7 gets "7-1-8", because 7 * 7 = 49 and 49 % 16 = 1.
            std::string code = std::to_string(i % 16) + "-" + std::to_string((i * 7) % 16) + "-" + std::to_string(i + 1);
            long long score = 5000 - 100 * g;
            ASSERT_EQ(post(player_id(i), code, score).status, 200);
            // Rows are appended in posting order, which is also the expected board order: scores
            // fall from group to group and equals stand by time. The rank is filled in below.
            expected.push_back({player_id(i), lb_name(code), score, 0});
        }
    // Equal scores share the rank of the first among them, and the next score's rank counts
    // everyone above it. Rows 0 to 2 get rank 1, rows 3 to 5 get rank 4, and rows 48 and 49 get
    // rank 49.
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i].rank = i > 0 && expected[i].score == expected[i - 1].score ? expected[i - 1].rank
                                                                               : static_cast<long long>(i) + 1;

    json all = board(player_id(7), 50);
    ASSERT_EQ(all["total"], 50);
    ASSERT_EQ(all["top"].size(), 50u);
    for (size_t i = 0; i < 50; ++i) {
        const json& row = all["top"][i];
        EXPECT_EQ(row["rank"], expected[i].rank) << i;
        EXPECT_EQ(row["score"], expected[i].score) << i;
        EXPECT_EQ(row["name"], expected[i].name) << i;
        // A row without the "you" key counts as false, so just the asking player's row may carry a
        // true mark.
        EXPECT_EQ(row.value("you", false), expected[i].player == player_id(7)) << i;
    }
    EXPECT_EQ(all["you"]["rank"], 7);  // 7 is in the third three: 6 players above

    // Far down the board: ten rows on top and the player's own row apart.
    json ten = board(player_id(40), 10);
    EXPECT_EQ(ten["total"], 50);
    ASSERT_EQ(ten["top"].size(), 10u);
    // The tenth row has index 9, the first of group 3, so nine players are above it and its rank
    // is its position.
    EXPECT_EQ(ten["top"][9]["rank"], 10);
    for (const json& row : ten["top"]) EXPECT_FALSE(row.contains("you"));
    // Player 40 is in group 13 with players 39 and 41. The 13 groups before it hold 39 players, so
    // all three share rank 40 and the score 5000 - 1300 = 3700.
    EXPECT_EQ(ten["you"]["rank"], 40);
    EXPECT_EQ(ten["you"]["score"], 5000 - 100 * 13);
    EXPECT_EQ(ten["you"]["you"], true);

    // A player who never posted, and no player at all.
    EXPECT_TRUE(board(player_id(99))["you"].is_null());
    EXPECT_TRUE(board()["you"].is_null());
}

TEST_P(BoardServiceTest, ASecondPostKeepsTheBestScoreAndTakesTheNewName) {
    launch();
    std::string a = player_id(1), b = player_id(2);
    ASSERT_EQ(post(a, "3-7-42", 500).status, 200);
    ASSERT_EQ(post(b, "1-1-1", 500).status, 200);
    // Had the lower score replaced the old one, a would fall behind b. Had the post renewed the
    // time of the 500, a would stand second among equals.
    ASSERT_EQ(post(a, "0-0-1", 300).status, 200);  // lower: renamed, score and place kept
    ASSERT_EQ(post(b, "2-2-2", 500).status, 200);  // equal: renamed, still behind a
    json j = board(a);
    ASSERT_EQ(j["top"].size(), 2u);
    // Whole objects are compared, so an extra key fails too: b's row must have no "you". Both
    // ranks are 1 because the scores are equal, and a comes first because its 500 was posted
    // first.
    EXPECT_EQ(j["top"][0], (json{{"rank", 1}, {"name", "Sticky Toddler 1"}, {"score", 500}, {"you", true}}));
    EXPECT_EQ(j["top"][1], (json{{"rank", 1}, {"name", "Sneaky Biscuit 2"}, {"score", 500}}));

    ASSERT_EQ(post(b, "2-2-2", 2100).status, 200);  // higher: b goes ahead
    // The board is read again because j is a copy of the earlier answer.
    j = board(a);
    EXPECT_EQ(j["total"], 2);
    EXPECT_EQ(j["top"][0]["name"], "Sneaky Biscuit 2");
    EXPECT_EQ(j["top"][0]["score"], 2100);
    // With b at 2100 and a still at 500, one player is above a.
    EXPECT_EQ(j["you"]["rank"], 2);
}

TEST_P(BoardServiceTest, ADeletionRemovesThePlayerFromEveryBoard) {
    launch();
    std::string gone = player_id(1), stays = player_id(2);
    const std::vector<int> days = open_days();  // today and yesterday or tomorrow
    for (int day : days) {
        ASSERT_EQ(post(gone, "1-2-3", 800, day).status, 200);
        // The second player shows that a deletion takes out one player and leaves the rest of the
        // board.
        ASSERT_EQ(post(stays, "4-5-6", 700, day).status, 200);
    }
    HttpAnswer del = http_post(service_.port(), "/api/scores/delete",
                               json{{"game", "aisle-zindle-skrumble"}, {"player", gone}}.dump());
    ASSERT_EQ(del.status, 200) << del.body;
    // The answer counts the boards the player was removed from, one for each day posted to.
    EXPECT_EQ(del.json()["boards"], static_cast<int>(days.size()));
    for (int day : days) {
        json j = board(gone, 10, day);
        EXPECT_EQ(j["total"], 1);
        EXPECT_TRUE(j["you"].is_null());
        ASSERT_EQ(j["top"].size(), 1u);
        EXPECT_EQ(j["top"][0]["name"], "Soggy Noodle 6");
        // This player was second with 700 behind 800 and moves up once the 800 is gone.
        EXPECT_EQ(j["top"][0]["rank"], 1);
    }
    // Deleting again is fine and finds nothing.
    del = http_post(service_.port(), "/api/scores/delete",
                    json{{"game", "aisle-zindle-skrumble"}, {"player", gone}}.dump());
    EXPECT_EQ(del.status, 200);
    EXPECT_EQ(del.json()["boards"], 0);
}

TEST_P(BoardServiceTest, BadRequestsGetAClientErrorAndChangeNothing) {
    launch();
    const std::string p = player_id(5);
    ASSERT_EQ(post(p, "3-7-42", 100).status, 200);
    // The snapshot is taken after one valid post of 100. The changed posts below mostly carry
    // 9000, so one that was wrongly stored would raise the score and break the comparison at the
    // end.
    const json before = board(p);
    const std::string today = utc_date(0);
    // Starts from a valid post and lays the given keys over it, so a case differs from a good
    // request only in what it names. An empty change gives the valid post itself, which the cases
    // on path and content type need.
    auto body = [&](json change) {
        json j = json::parse(score_body(p, "3-7-42", 9000, today));
        for (auto& [k, v] : change.items()) j[k] = v;
        return j.dump();
    };
    // The object is taken by value, so the shared good post keeps its key.
    auto erase = [](json j, const char* key) {
        j.erase(key);
        return j;
    };
    const json good = json::parse(score_body(p, "3-7-42", 9000, today));
    // The same text is sent to two paths: as a deletion it is over the size limit and gets 413,
    // while as a post it is within the limit and gets the plain 400.
    std::string big = body({{"meta", std::string(2048, 'x')}});
    // A post carries its round's replay, so only its limit is higher than a replay ever needs.
    std::string huge = body({{"meta", std::string(400 * 1024, 'x')}});

    // The defaults keep the table short: a row that gives only a path and body expects 400 for
    // JSON. A row with another status has to spell out the content type first, since the fields
    // are filled in order.
    struct Case {
        const char* what;
        std::string path, body, type = "application/json";
        int status = 400;
    };
    // Malformed input expects 400, whereas a real date whose board is not open expects 422. The
    // doubled key is made by cutting off the closing brace and adding a second "score". The short
    // and long players are a valid id with one digit removed or added.
    std::vector<Case> cases = {
        {"a 2 KiB deletion", "/api/scores/delete", big, "application/json", 413},
        {"a 2 KiB post", "/api/scores", big},
        {"a 400 KiB post", "/api/scores", huge, "application/json", 413},
        {"broken JSON", "/api/scores", body({}).substr(0, 40)},
        {"a key given twice", "/api/scores", body({}).substr(0, body({}).size() - 1) + ",\"score\":50}"},
        {"not an object", "/api/scores", "[" + body({}) + "]"},
        {"a nested object", "/api/scores", body({{"score", {{"value", 9000}}}})},
        {"a nested array", "/api/scores", body({{"meta", json::array({1, 2})}})},
        {"the wrong game", "/api/scores", body({{"game", "another-game"}})},
        {"no game", "/api/scores", erase(good, "game").dump()},
        {"30 February", "/api/scores", body({{"board", "daily:2026-02-30"}})},
        {"month 13", "/api/scores", body({{"board", "daily:2026-13-01"}})},
        {"a board that is no date", "/api/scores", body({{"board", "daily:tomorrow"}})},
        {"another kind of board", "/api/scores", body({{"board", "weekly:" + today}})},
        {"a board far ahead", "/api/scores", body({{"board", "daily:" + utc_date(5)}}), "application/json", 422},
        {"a closed board", "/api/scores", body({{"board", "daily:" + utc_date(-30)}}), "application/json", 422},
        {"a 15-digit player", "/api/scores", body({{"player", p.substr(1)}})},
        {"a 17-digit player", "/api/scores", body({{"player", p + "0"}})},
        {"an upper-case player", "/api/scores", body({{"player", "00000000B0A4D005"}})},
        {"a player that is not hex", "/api/scores", body({{"player", "00000000b0a4d00g"}})},
        {"adjective 16", "/api/scores", body({{"name_code", "16-0-1"}})},
        {"noun 16", "/api/scores", body({{"name_code", "0-16-1"}})},
        {"number 0", "/api/scores", body({{"name_code", "0-0-0"}})},
        {"number 100", "/api/scores", body({{"name_code", "0-0-100"}})},
        {"a leading zero", "/api/scores", body({{"name_code", "03-7-42"}})},
        {"two parts", "/api/scores", body({{"name_code", "3-7"}})},
        {"a score of 0", "/api/scores", body({{"score", 0}})},
        {"a negative score", "/api/scores", body({{"score", -500}})},
        {"a text score", "/api/scores", body({{"score", "9000"}})},
        {"a fractional score", "/api/scores", body({{"score", 9000.5}})},
        {"a score beyond the cap", "/api/scores", body({{"score", 10000001}})},
        {"a huge score", "/api/scores", body({{"score", 18446744073709551615ull}})},
        {"text/plain", "/api/scores", body({}), "text/plain", 415},
        {"no content type", "/api/scores", body({}), "", 415},
        {"a path outside the API", "/scores", body({}), "application/json", 404},
        {"an unknown API path", "/api/scores/all", body({}), "application/json", 404},
        {"a deletion with a bad player", "/api/scores/delete",
         json{{"game", "aisle-zindle-skrumble"}, {"player", "00000000B0A4D005"}}.dump()},
        {"a deletion for another game", "/api/scores/delete", json{{"game", "x"}, {"player", p}}.dump()},
    };
    for (const Case& c : cases) {
        HttpAnswer a = http_post(service_.port(), c.path, c.body, c.type);
        EXPECT_EQ(a.status, c.status) << c.what << ": " << a.body;
        // Every refusal must also carry a JSON object with a text under "error", so a client can
        // show a reason.
        EXPECT_TRUE(a.json().is_object() && a.json()["error"].is_string()) << c.what << ": " << a.body;
    }
    struct Read {
        const char* what;
        std::string target;
        int status = 400;
    };
    // A valid read by itself. The cases that append to it therefore fail because of the added
    // parameter alone.
    const std::string q = "/api/scores?game=aisle-zindle-skrumble&board=daily:" + today;
    for (const Read& r : {Read{"a read for another game", "/api/scores?game=x&board=daily:" + today},
                          Read{"a read of no date", "/api/scores?game=aisle-zindle-skrumble&board=daily:2026-02-30"},
                          Read{"a read with a bad player", q + "&player=xyz"},
                          Read{"a read with limit 0", q + "&limit=0"},
                          Read{"a read with limit 1000", q + "&limit=1000"},
                          Read{"a read with the board twice", q + "&board=daily:" + today},
                          Read{"a broken escape", q + "&player=%zz"},
                          Read{"a path outside the API", "/etc/passwd", 404},
                          Read{"a climb out of the API", "/api/../../etc/passwd", 404},
                          Read{"reading the deletion", "/api/scores/delete", 405}}) {
        HttpAnswer a = http_get(service_.port(), r.target);
        EXPECT_EQ(a.status, r.status) << r.what << ": " << a.body;
        EXPECT_TRUE(a.json().is_object() && a.json()["error"].is_string()) << r.what << ": " << a.body;
    }
    // This is no HTTP request line, so it has to be refused before any path or body is looked at.
    HttpAnswer garbage = http_raw(service_.port(), "NONSENSE\r\n\r\n");
    EXPECT_EQ(garbage.status, 400);

    // The whole answer is compared, so a changed name, rank or total would show as well as a
    // changed score.
    EXPECT_EQ(board(p), before);
    EXPECT_EQ(board(p)["you"]["score"], 100);
}

TEST_P(BoardServiceTest, RateLimitsAnswer429AndStoreNothing) {
    // Three reads and two writes are allowed. Writes are counted both by address and by player,
    // and the posts below are ordered so that one of the two counts is the cause of each refusal.
    launch(3, 2);
    const std::string p = player_id(3), q = player_id(4);
    // The address a request comes from is chosen here. Several 127.0.0.x addresses stand for
    // different clients on one machine.
    auto post_from = [&](const char* from, const std::string& player, long long score) {
        return http_post(service_.port(), "/api/scores", score_body(player, "1-1-1", score, utc_date(0)),
                         "application/json", from);
    };
    // Gives -1 when the header is absent, which fails the lower bound of 1 below. The 13 is the
    // length of "Retry-After: ", so the number is read right after it.
    auto retry_after = [](const HttpAnswer& a) {
        size_t at = a.headers.find("Retry-After: ");
        return at == std::string::npos ? -1 : std::atoi(a.headers.c_str() + at + 13);
    };
    ASSERT_EQ(post_from("127.0.0.1", p, 100).status, 200);
    ASSERT_EQ(post_from("127.0.0.1", q, 100).status, 200);
    HttpAnswer by_address = post_from("127.0.0.1", q, 999);  // this address has had its two
    EXPECT_EQ(by_address.status, 429);
    EXPECT_GE(retry_after(by_address), 1);
    EXPECT_LE(retry_after(by_address), 60);
    ASSERT_EQ(post_from("127.0.0.2", p, 200).status, 200);    // a fresh address, p's second
    EXPECT_EQ(post_from("127.0.0.2", p, 999).status, 429);    // p has had its two, wherever from
    // The post refused at the first address must not have been charged to q. It has one accepted
    // post, and this is its second.
    EXPECT_EQ(post_from("127.0.0.3", q, 300).status, 200);    // q still may, from elsewhere

    // These three reads use up the address's allowance. The score of 200 also shows that p's
    // refused 999 was not stored.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board(p)["you"]["score"], 200);
    // The read is made directly because board expects a 200.
    HttpAnswer more = http_get(service_.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0));
    EXPECT_EQ(more.status, 429);
    EXPECT_GE(retry_after(more), 1);
    EXPECT_LE(retry_after(more), 60);
    HttpAnswer other = http_raw(service_.port(),
                                "GET /api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) +
                                    " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                                "127.0.0.2");
    EXPECT_EQ(other.status, 200);
    // The top score is q's 300; a stored 999 from either player would stand above it.
    EXPECT_EQ(other.json()["top"][0]["score"], 300);
}

// Four threads post while the service is killed, and each notes a score only after a 200 has
// arrived. After a restart on the same store, every noted score must still be there. Posts cut off
// by the kill are not noted, so they may be stored or lost.
TEST_P(BoardServiceTest, KillNineLosesNoAnsweredPost) {
    launch();
    std::mutex mu;
    std::vector<std::pair<std::string, long long>> answered;
    std::atomic<bool> down{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; !down && i < 5000; ++i) {
                // Each thread has its own range of ids: thread 0 uses 10000 to 14999 and thread 1
                // uses 20000 to 24999. No player posts twice, so the stored score must equal the
                // noted one exactly.
                std::string player = player_id(10000 * (t + 1) + i);
                // Scores lie between 1 and 90000, as a score of 0 would be refused. With t = 2 and
                // i = 10 the score is 1 + 372 = 373.
                long long score = 1 + (i * 37 + t) % 90000;
                if (post(player, "1-2-3", score).status == 200) {
                    // The four threads and the waiting loop below share the list.
                    std::lock_guard lock(mu);
                    answered.emplace_back(player, score);
                }
            }
        });
    // Mid-stream: once 150 posts are answered (or, on a crawling machine, after 30 s).
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::lock_guard lock(mu);
        if (answered.size() >= 150) break;
    }
    // The kill comes before the flag, so that posts are still under way when it strikes. Set the
    // other way round, the threads could finish first and the service would die idle.
    service_.kill_hard();
    down = true;
    // Once all threads are joined, the list can be read without the lock.
    for (auto& th : posters) th.join();
    // With an empty list the checks below would pass without testing anything.
    ASSERT_FALSE(answered.empty());

    launch();
    json j = board("", 1);
    // The total may be larger than the list, because a post can be stored and the service killed
    // before its answer gets out.
    EXPECT_GE(j["total"].get<size_t>(), answered.size());
    for (const auto& [player, score] : answered) {
        json mine = board(player, 1);
        ASSERT_TRUE(mine["you"].is_object()) << "lost " << player;
        EXPECT_EQ(mine["you"]["score"], score);
    }
}

// The strings must match those compared in SetUp and store_args. The last argument puts the
// backend's name in the test name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Backends, BoardServiceTest, ::testing::Values("sqlite", "redis", "cluster"),
                         [](const auto& info) { return info.param; });

TEST(BoardService, UpdateNoticeFollowsItsFile) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-notice-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "version.json";
    BoardService s;
    // The service must start although the notice file does not exist yet.
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string(), "--version-file", file.string()}));
    const std::string target = "/api/version?game=aisle-zindle-skrumble";

    EXPECT_EQ(http_get(s.port(), target).status, 404);  // no file yet
    // The stream is a temporary that closes at the end of the statement, so the full text is on
    // disk before the next request. Opening it also empties the file, so each write replaces the
    // notice.
    auto write = [&](const std::string& text) {
        std::ofstream(file) << text;
    };
    json v1 = {{"version", "0.15"}, {"title", "Now with melons"}, {"url", "https://example.org/get"}};
    write(v1.dump());
    HttpAnswer a = http_get(s.port(), target);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.json(), v1);
    // The file is valid at this point, so the 400 is due to the game alone.
    EXPECT_EQ(http_get(s.port(), "/api/version?game=other").status, 400);

    json v2 = {{"version", "0.16"}, {"url", "https://example.org/get2"}};
    // Spaces after the object leave it valid JSON, so the parsed answer still equals v2.
    write(v2.dump() + std::string(8, ' '));  // another size, so the change is seen within the same second
    EXPECT_EQ(http_get(s.port(), target).json(), v2);

    write("{\"version\": \"0.17\"}");  // no url: unusable, so no notice
    // The earlier valid notice must not go on being served once the file is unusable.
    EXPECT_EQ(http_get(s.port(), target).status, 404);
    s.stop();
    fs::remove_all(dir);
}

TEST(BoardService, KeepsTheConnectionAliveAcrossRequests) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-alive-" + std::to_string(getpid()));
    fs::create_directories(dir);
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string()}));
    std::string get = "GET /api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) +
                      " HTTP/1.1\r\nHost: x\r\n";
    // Three requests go out in one piece on one connection. Only the last asks for it to be
    // closed, which ends the exchange after the third answer.
    HttpAnswer a = http_raw(s.port(), get + "\r\n" + get + "\r\n" + get + "Connection: close\r\n\r\n");
    EXPECT_EQ(a.status, 200);
    size_t answers = 0;
    // The later answers follow the first in the same stream, so headers and body are joined before
    // counting status lines. Moving one character past a match keeps it from being found again.
    for (size_t at = 0; (at = (a.headers + a.body).find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++answers;
    EXPECT_EQ(answers, 3u);
    s.stop();
    fs::remove_all(dir);
}

TEST(BoardService, ServesHttpsWithACertificate) {
    fs::path dir = fs::temp_directory_path() / ("skrumble-tls-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key +
                       "' -out '" + cert + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    BoardService s;
    ASSERT_TRUE(s.start({"--db", (dir / "b.db").string(), "--tls-cert", cert, "--tls-key", key}));
    // The new certificate is given to curl as its authority, so the request succeeds only if the
    // service presents a certificate that it vouches for.
    std::string curl = "curl -s --cacert '" + cert + "' 'https://127.0.0.1:" + std::to_string(s.port()) +
                       "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) + "'";
    FILE* f = popen(curl.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    // Parsing without exceptions turns empty or broken output into a discarded value, which fails
    // the comparison instead of throwing. A new database gives an empty list, a total of 0 and a
    // null player.
    EXPECT_EQ(json::parse(out, nullptr, false), (json{{"top", json::array()}, {"total", 0}, {"you", nullptr}}));
    // Plain HTTP on the TLS port gets nothing.
    EXPECT_EQ(http_get(s.port(), "/api/version?game=aisle-zindle-skrumble").status, 0);
    s.stop();
    fs::remove_all(dir);
}

}  // namespace
