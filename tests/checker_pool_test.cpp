// Posted replays are played in checker processes: a copy of a kept run is known by what happened in
// it, each rules version has a checker of its own, and a checker that hangs or dies costs only the
// post it was playing.
#include <gtest/gtest.h>
#include <signal.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/base64.h"
#include "board_process.h"
#include "checker_pool.h"
#include "content/rules_version.h"
#include "played_daily.h"
#include "redis_cluster_process.h"
#include "sim/record/replay_codec.h"
#include "sqlite_store.h"
#include "test_game.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string post_body(const std::string& player, long long score, const std::string& replay) {
    return json{{"game", "aisle-zindle-skrumble"}, {"board", "daily:" + utc_date(0)}, {"player", player},
                {"name_code", "3-4-5"}, {"score", score}, {"version", SKRUMBLE_VERSION},
                {"replay", base64_encode(replay)}}
        .dump();
}

HttpAnswer post(int port, const std::string& body) {
    // Sanitizer builds take seconds to play a round back.
    return http_post(port, "/api/scores", body, "application/json", "127.0.0.1", 90);
}

std::string checker_beside_service() { return (fs::path(SKRUMBLE_BOARD_BIN).parent_path() / "skrumble-check").string(); }

// The same run in other bytes: stored instead of deflated, deflated at another level, padded.
struct OtherBytes {
    const char* what;
    std::string bytes;
};
std::vector<OtherBytes> other_bytes_of(const std::string& replay) {
    // The deflated payload follows the packing byte (1); the offset where it unpacks is the one.
    std::string payload(8 << 20, '\0');
    for (std::size_t at = 5; at < replay.size(); ++at) {
        uLongf got = payload.size();
        if (replay[at - 1] != 1 ||
            uncompress(reinterpret_cast<Bytef*>(payload.data()), &got,
                       reinterpret_cast<const Bytef*>(replay.data() + at), static_cast<uLong>(replay.size() - at)) != Z_OK)
            continue;
        payload.resize(got);
        const std::string head = replay.substr(0, at - 1);
        uLongf n = compressBound(got);
        std::string fast(n, '\0');
        compress2(reinterpret_cast<Bytef*>(fast.data()), &n, reinterpret_cast<const Bytef*>(payload.data()), got, 1);
        fast.resize(n);
        return {{"stored", head + '\0' + payload}, {"deflated at level 1", head + '\1' + fast},
                {"padded", replay + std::string(64, '\0')}};
    }
    return {};
}

// A checker program that misbehaves, as a shell script: it notes its pid in dir once a request has
// begun to arrive, then does what it is told.
std::string bad_checker(const ScratchDir& dir, const std::string& name, const std::string& then) {
    const std::string path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\nhead -c 4 >/dev/null\ntouch '" << dir.file("started.") << "'$$\n" << then << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

std::vector<pid_t> started_checkers(const ScratchDir& dir) {
    std::vector<pid_t> pids;
    for (const auto& f : fs::directory_iterator(dir.path)) {
        const std::string n = f.path().filename().string();
        if (n.rfind("started.", 0) == 0) pids.push_back(std::stoi(n.substr(8)));
    }
    return pids;
}

template <class Pred>
bool wait_for(Pred done, int seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

class RunCopyTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_FALSE(todays_daily().replay.empty()) << "the autopilot's daily was not recorded";
        std::vector<std::string> store;
        if (GetParam() == "redis") {
            ASSERT_TRUE(redis_.start());
            store = {"--redis", "127.0.0.1:" + std::to_string(redis_.port())};
        } else if (GetParam() == "cluster") {
            ASSERT_TRUE(cluster_.start());
            store = {"--redis-cluster", cluster_.seeds()};
        } else {
            store = {"--db", dir_.file("board.db")};
        }
        store.insert(store.end(), {"--rate-limit-writes", "0", "--rate-limit-reads", "0"});
        ASSERT_TRUE(service_.start(store, false));
    }
    ScratchDir dir_;
    RedisServer redis_;
    LocalRedisCluster cluster_;
    BoardService service_;
};

// Two players post one run at the same moment: one gets it. Its other encodings are the same run:
// refused for anyone else, taken again from its owner.
TEST_P(RunCopyTest, OnlyOnePlayerGetsARunWhateverItsBytes) {
    const Played& p = todays_daily();
    const std::string a = player_id(1), b = player_id(2), c = player_id(3);
    HttpAnswer first, second;
    std::thread ta([&] { first = post(service_.port(), post_body(a, p.total, p.replay)); });
    std::thread tb([&] { second = post(service_.port(), post_body(b, p.total, p.replay)); });
    ta.join();
    tb.join();
    ASSERT_EQ((first.status == 200) + (second.status == 200), 1) << first.body << " / " << second.body;
    EXPECT_EQ(first.status + second.status, 200 + 422) << first.body << " / " << second.body;
    const std::string owner = first.status == 200 ? a : b;

    const std::vector<OtherBytes> copies = other_bytes_of(p.replay);
    ASSERT_EQ(copies.size(), 3u);
    for (const OtherBytes& copy : copies) {
        HttpAnswer theirs = post(service_.port(), post_body(c, p.total, copy.bytes));
        EXPECT_EQ(theirs.status, 422) << copy.what << ": " << theirs.body;
        // Bytes after the stream may be refused as such; the others play, and are the owner's.
        if (std::string(copy.what) != "padded") {
            EXPECT_EQ(post(service_.port(), post_body(owner, p.total, copy.bytes)).status, 200) << copy.what;
        }
    }
    HttpAnswer board = http_get(service_.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0));
    EXPECT_EQ(board.json()["total"], 1) << board.body;
}

INSTANTIATE_TEST_SUITE_P(Backends, RunCopyTest, ::testing::Values("sqlite", "redis", "cluster"),
                         [](const auto& info) { return info.param; });

// Two processes' stores on one file claim one run for many players at once: one of them gets it.
TEST(RunCopyStore, OneClaimWinsAcrossConnectionsOnOneFile) {
    ScratchDir dir;
    SqliteStore one(dir.file("board.db")), two(dir.file("board.db"));
    std::atomic<int> won{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            ScoreEntry e{"daily:" + utc_date(0), player_id(i), "Name", 1000};
            SqliteStore& s = i % 2 ? one : two;
            if (s.keep_run(e, "the replay", "the same run").empty()) ++won;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(won.load(), 1);
}

// A service with this build's checker and the next rules' plays a replay of each; rules it has no
// checker for are refused with the reason the game shows as "update the game to post".
TEST(RulesVersions, EachReplayIsPlayedByTheCheckerForItsRules) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    auto relabelled = [&](int rules) {
        Replay r;
        std::string error;
        EXPECT_TRUE(decode_replay(p.replay, r, error)) << error;
        r.rules = rules;
        return encode_replay(r);
    };
    ScratchDir dir;
    BoardService both, only_now;
    ASSERT_TRUE(both.start({"--db", dir.file("both.db"), "--rate-limit-writes", "0", "--checker",
                            std::to_string(RULES_VERSION) + "=" + checker_beside_service(), "--checker",
                            std::to_string(SKRUMBLE_RULES_NEXT) + "=" + SKRUMBLE_CHECK_NEXT_BIN},
                           false));
    ASSERT_TRUE(only_now.start({"--db", dir.file("now.db"), "--rate-limit-writes", "0"}, false));
    const std::string player = player_id(7);
    struct Case {
        const BoardService& service;
        int rules;
        int status;
    } cases[] = {
        {both, SKRUMBLE_RULES_NEXT, 200},
        {both, RULES_VERSION, 200},
        {both, SKRUMBLE_RULES_NEXT + 1, 422},
        {only_now, RULES_VERSION, 200},
        {only_now, SKRUMBLE_RULES_NEXT, 422},
    };
    for (const Case& c : cases) {
        HttpAnswer a = post(c.service.port(), post_body(player, p.total, relabelled(c.rules)));
        EXPECT_EQ(a.status, c.status) << "rules " << c.rules << ": " << a.body;
        if (c.status == 422) {
            EXPECT_EQ(a.json()["reason"], "rules") << a.body;
        }
    }
    // Under either rules it is one run: nobody else takes it.
    EXPECT_EQ(post(both.port(), post_body(player_id(8), p.total, relabelled(SKRUMBLE_RULES_NEXT))).status, 422);
}

// A checker that never answers is killed at the deadline, one that dies mid-check is buried; either
// costs only that post a 422, and another checker takes its place.
TEST(CheckerPoolLimits, AHungOrDeadCheckerCostsOnlyItsPost) {
    const Played& p = todays_daily();
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string then;
        bool timed_out;
    } cases[] = {
        {"never answers", "exec sleep 1000", true},
        {"dies mid-check", "kill -KILL $$", false},
        {"answers nonsense", "printf 'nonsense'; exec sleep 1000", false},
    };
    for (const Case& c : cases) {
        CheckerLimits limits;
        limits.budget = std::chrono::milliseconds(200);
        CheckerPool pool({{RULES_VERSION, bad_checker(dir, "bad.sh", c.then)}}, 1, limits);
        ReplayCheck::Verdict v = pool.check(p.replay, utc_date(0), p.total);
        EXPECT_EQ(v.status, 422) << c.what << ": " << v.error;
        CheckerPool::Counts n = pool.counts();
        EXPECT_EQ(n.checks_timed_out, c.timed_out ? 1u : 0u) << c.what;
        EXPECT_EQ(n.checkers_started, 2u) << c.what << ": it is replaced";
    }
}

// SIGTERM during four checks that would run to their deadline ends the service and its checkers
// at once, not at the deadline; each of the four is told to come back (never acknowledged).
TEST(CheckerPoolLimits, SigtermEndsTheServiceDuringLongChecks) {
    const Played& p = todays_daily();
    ScratchDir dir;
    BoardService service;
    ASSERT_TRUE(service.start({"--db", dir.file("board.db"), "--rate-limit-writes", "0", "--check-seconds", "120",
                               "--checker", std::to_string(RULES_VERSION) + "=" +
                                                bad_checker(dir, "hang.sh", "exec sleep 1000")},
                              false));
    std::vector<std::thread> posts;
    std::atomic<int> answered{0};
    std::vector<HttpAnswer> answers(4);
    for (int i = 0; i < 4; ++i)
        posts.emplace_back([&, i] {
            answers[i] = post(service.port(), post_body(player_id(i), p.total, p.replay));
            ++answered;
        });
    const bool four = wait_for([&] { return started_checkers(dir).size() >= 4; });
    EXPECT_EQ(answered.load(), 0) << "the checks ended before the signal";
    const auto t0 = std::chrono::steady_clock::now();
    service.stop();
    const auto took = std::chrono::steady_clock::now() - t0;
    for (auto& t : posts) t.join();
    ASSERT_TRUE(four) << "four checks did not start";
    EXPECT_LT(took, std::chrono::seconds(10)) << "it waited for the checks' deadline";
    for (const HttpAnswer& a : answers) {
        EXPECT_EQ(a.status, 503) << a.body;
        EXPECT_NE(a.headers.find("Retry-After"), std::string::npos) << a.headers;
    }
    for (pid_t pid : started_checkers(dir)) EXPECT_NE(kill(pid, 0), 0) << "checker " << pid << " outlived the service";
}
