// Many service instances on one store: limits and kept rows shared through it, health, metrics and
// the farm behind nginx (scripts/board-farm.sh) losing one instance to SIGKILL and draining another.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>

#include "board_process.h"
#include "ops_routes.h"
#include "sqlite_store.h"
#include "test_game.h"

namespace {

const std::string GAME = "game=aisle-zindle-skrumble";

std::string board_target(const std::string& date, const std::string& player) {
    return "/api/scores?" + GAME + "&board=daily:" + date + "&player=" + player + "&limit=10";
}

HttpAnswer get_from(int port, const std::string& target, const char* from) {
    return http_raw(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", from);
}

std::string run_script(const std::string& cmd) {
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        std::array<char, 512> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) out.append(buf.data(), n);
        pclose(f);
    }
    return out;
}

// The farm of the script, stopped when the test ends whatever happens.
class Farm {
public:
    explicit Farm(const std::string& args)
        : env_("BOARD_FARM_DIR=/tmp/skrumble-farm-test-" + std::to_string(getpid()) +
               " BOARD_FARM_BIN=" SKRUMBLE_BOARD_BIN " BOARD_FARM_ARGS='" + args + "' ") {}
    ~Farm() { farm("stop"); }
    bool start(int n) {
        std::string out = farm("start " + std::to_string(n));
        auto j = nlohmann::json::parse(out.substr(0, out.find('\n')), nullptr, false);
        if (!j.is_object() || !j.contains("nginx")) {
            std::cerr << out;
            return false;
        }
        nginx = j["nginx"].get<int>();
        instances = j["instances"].get<std::vector<int>>();
        return true;
    }
    std::string farm(const std::string& what) {
        return run_script(env_ + SKRUMBLE_SOURCE_DIR "/scripts/board-farm.sh " + what + " 2>&1");
    }
    int nginx = 0;
    std::vector<int> instances;

private:
    std::string env_;
};

// One line of the text format: a comment, or a sample with optional labels and a number.
const std::regex SAMPLE(R"(^([a-zA-Z_:][a-zA-Z0-9_:]*)(\{([a-zA-Z_][a-zA-Z0-9_]*="[^"\\]*"(,[a-zA-Z_][a-zA-Z0-9_]*="[^"\\]*")*)?\})? (-?[0-9.eE+-]+|\+Inf|NaN)$)");
const std::regex META(R"(^# (HELP|TYPE) ([a-zA-Z_:][a-zA-Z0-9_:]*) (.+)$)");

// Parses an exposition strictly; fails the test on any line out of form. Samples by their full name.
std::map<std::string, double> parse_metrics(const std::string& text) {
    std::map<std::string, double> out;
    std::map<std::string, std::string> types;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, META)) {
            if (m[1] == "TYPE") {
                EXPECT_TRUE(std::regex_match(m[3].str(), std::regex("counter|gauge|histogram|summary|untyped"))) << line;
                EXPECT_FALSE(types.count(m[2])) << "declared twice: " << line;
                types[m[2]] = m[3];
            }
            continue;
        }
        if (!std::regex_match(line, m, SAMPLE)) {
            ADD_FAILURE() << "not in the text format: " << line;
            continue;
        }
        std::string family = m[1];
        for (const char* suffix : {"_bucket", "_sum", "_count"})
            if (!types.count(family) && family.size() > std::strlen(suffix) &&
                family.compare(family.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
                family = family.substr(0, family.size() - std::strlen(suffix));
        EXPECT_TRUE(types.count(family)) << "no TYPE before " << line;
        EXPECT_FALSE(out.count(m[1].str() + m[2].str())) << "sample twice: " << line;
        out[m[1].str() + m[2].str()] = std::stod(m[5]);
    }
    return out;
}

}  // namespace

// A read served from a kept row on one instance sees a post made through another at once, and a post
// to one board leaves the other board's reply as it was.
TEST(BoardFarm, KeptRowsFollowTheBoardsCounter) {
    RedisServer redis;
    ASSERT_TRUE(redis.start());
    BoardService a, b;
    const std::string store = "127.0.0.1:" + std::to_string(redis.port());
    ASSERT_TRUE(a.start({"--redis", store}));
    ASSERT_TRUE(b.start({"--redis", store}));
    const std::string today = utc_date(0), yesterday = utc_date(-1);
    for (const auto& [date, score] : {std::pair{today, 100}, std::pair{yesterday, 50}})
        ASSERT_EQ(http_post(b.port(), "/api/scores", score_body(player_id(1), "1-2-3", score, date)).status, 200);
    for (int round = 0; round < 2; ++round) {  // the second round reads the kept rows
        EXPECT_EQ(http_get(a.port(), board_target(today, player_id(2))).json()["top"][0]["score"], 100);
        EXPECT_EQ(http_get(a.port(), board_target(yesterday, player_id(2))).json()["top"][0]["score"], 50);
    }
    ASSERT_EQ(http_post(b.port(), "/api/scores", score_body(player_id(2), "4-5-6", 300, today)).status, 200);
    auto j = http_get(a.port(), board_target(today, player_id(2))).json();
    EXPECT_EQ(j["top"][0]["score"], 300);
    EXPECT_EQ(j["top"][0]["you"], true);
    EXPECT_EQ(j["total"], 2);
    EXPECT_EQ(j["you"]["rank"], 1);
    // Another player's view of the kept rows: their own row, no one else's "you".
    j = http_get(a.port(), board_target(today, player_id(1))).json();
    EXPECT_FALSE(j["top"][0].contains("you"));
    EXPECT_EQ(j["you"]["rank"], 2);
    EXPECT_EQ(http_get(a.port(), board_target(yesterday, player_id(2))).json()["total"], 1);
    // Deleting a player moves every board they were on.
    ASSERT_EQ(http_post(b.port(), "/api/scores/delete", R"({"game":"aisle-zindle-skrumble","player":")" + player_id(2) + "\"}").status, 200);
    EXPECT_EQ(http_get(a.port(), board_target(today, player_id(1))).json()["top"][0]["score"], 100);
    // A Redis that lost everything counts again, and as many changes as before must not look like the
    // board the kept rows came from (three changes were made to today's board above).
    ASSERT_TRUE(redis.restart());
    for (int i = 7; i < 10; ++i)
        ASSERT_EQ(http_post(b.port(), "/api/scores", score_body(player_id(i), "1-1-1", i, today)).status, 200);
    j = http_get(a.port(), board_target(today, player_id(1))).json();
    EXPECT_EQ(j["top"][0]["score"], 9);
    EXPECT_EQ(j["total"], 3);
}

// A load balancer's view: 200 while the store answers, 503 once it is gone.
TEST(BoardFarm, HealthFollowsTheStore) {
    auto redis = std::make_unique<RedisServer>();
    ASSERT_TRUE(redis->start());
    BoardService s;
    ASSERT_TRUE(s.start({"--redis", "127.0.0.1:" + std::to_string(redis->port())}));
    HttpAnswer up = http_get(s.port(), "/healthz");
    EXPECT_EQ(up.status, 200);
    EXPECT_EQ(up.json()["ok"], true);
    redis.reset();
    HttpAnswer down = http_get(s.port(), "/healthz");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.json()["error"], "the store can't be reached");
    EXPECT_EQ(http_get(s.port(), "/healthzz").status, 404);
}

// Who may read the metrics: addresses and networks of either family, v4 clients seen through v6.
TEST(BoardFarm, MetricsAllowListReadsNetworks) {
    ScratchDir dir;
    SqliteStore store(dir.file("board.db"));
    VersionNotice notice("", "");
    BoardApi api(store, notice, 0, 0);
    BoardMetrics metrics;
    auto never = [] { return false; };
    OpsRoutes loopback(api, metrics, "127.0.0.0/8,::1/128", never);
    OpsRoutes mixed(api, metrics, "10.0.0.0/8,192.168.1.7,2001:db8::/32", never);
    struct Case {
        const OpsRoutes& routes;
        const char* address;
        bool allowed;
    } cases[] = {{loopback, "127.0.0.1", true},       {loopback, "127.255.0.9", true},   {loopback, "::1", true},
                 {loopback, "::ffff:127.0.0.1", true}, {loopback, "10.0.0.1", false},     {loopback, "?", false},
                 {loopback, "", false},                {mixed, "10.200.3.4", true},       {mixed, "11.0.0.1", false},
                 {mixed, "192.168.1.7", true},         {mixed, "192.168.1.8", false},     {mixed, "2001:db8:1::5", true},
                 {mixed, "2001:db9::1", false},        {mixed, "127.0.0.1", false}};
    for (const Case& c : cases) EXPECT_EQ(c.routes.allowed(c.address), c.allowed) << c.address;
    for (const char* bad : {"10.0.0.0/33", "nonsense", "::1/200"})
        EXPECT_FALSE(OpsRoutes(api, metrics, bad, never).ok()) << bad;
}

// SIGTERM: no new connections, /healthz says 503 on a connection already open, the answer closes it,
// and the process exits once nothing is left.
TEST(BoardFarm, ADrainingInstanceSays503AndClosesAfterEachAnswer) {
    ScratchDir dir;
    BoardService s;
    ASSERT_TRUE(s.start({"--db", dir.file("board.db")}));
    int fd = connect_from(s.port(), "127.0.0.1", 10);
    ASSERT_GE(fd, 0);
    auto ask = [fd] {
        const std::string req = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        EXPECT_EQ(send(fd, req.data(), req.size(), MSG_NOSIGNAL), static_cast<ssize_t>(req.size()));
        std::string got;
        char buf[1024];
        // One answer: its head, then as many bytes as it says.
        for (;;) {
            size_t end = got.find("\r\n\r\n");
            size_t at = got.find("Content-Length: ");
            if (end != std::string::npos && at != std::string::npos &&
                got.size() >= end + 4 + std::stoul(got.substr(at + 16)))
                return got;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return got;
            got.append(buf, static_cast<size_t>(n));
        }
    };
    EXPECT_EQ(ask().rfind("HTTP/1.1 200", 0), 0u);
    s.terminate();
    // Until the listening socket is gone.
    for (int probe; (probe = connect_from(s.port(), "127.0.0.1")) >= 0;) close(probe);
    std::string draining = ask();
    EXPECT_EQ(draining.rfind("HTTP/1.1 503", 0), 0u) << draining;
    EXPECT_NE(draining.find("Connection: close"), std::string::npos);
    char c;
    EXPECT_EQ(recv(fd, &c, 1, 0), 0);  // closed after the answer
    close(fd);
    s.stop();
}

// /metrics in the text format, counting exactly the requests made, for allowed addresses only;
// /healthz answers 200 while the store does.
TEST(BoardFarm, MetricsCountTheRequestsMade) {
    ScratchDir dir;
    BoardService s;
    ASSERT_TRUE(s.start({"--db", dir.file("board.db"), "--metrics-allow", "127.0.0.1,10.0.0.0/8"}));
    const std::string today = utc_date(0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(http_post(s.port(), "/api/scores", score_body(player_id(i), "1-1-1", 10 + i, today)).status, 200);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(http_get(s.port(), board_target(today, player_id(i))).status, 200);
    ASSERT_EQ(http_get(s.port(), "/api/scores?" + GAME + "&board=nope").status, 400);
    ASSERT_EQ(http_get(s.port(), "/healthz").status, 200);
    EXPECT_EQ(get_from(s.port(), "/metrics", "127.0.0.2").status, 404);  // not allowed
    HttpAnswer m = http_get(s.port(), "/metrics");
    ASSERT_EQ(m.status, 200);
    EXPECT_NE(m.headers.find("text/plain; version=0.0.4"), std::string::npos);
    auto v = parse_metrics(m.body);
    EXPECT_EQ(v[R"(skrumble_requests_total{route="/api/scores",method="POST",status="200"})"], 3);
    EXPECT_EQ(v[R"(skrumble_requests_total{route="/api/scores",method="GET",status="200"})"], 5);
    EXPECT_EQ(v[R"(skrumble_requests_total{route="/api/scores",method="GET",status="400"})"], 1);
    EXPECT_EQ(v[R"(skrumble_requests_total{route="/healthz",method="GET",status="200"})"], 1);
    EXPECT_EQ(v[R"(skrumble_requests_total{route="/metrics",method="GET",status="404"})"], 1);
    EXPECT_EQ(v[R"(skrumble_read_seconds_count)"], 6);
    EXPECT_EQ(v[R"(skrumble_read_seconds_bucket{le="+Inf"})"], 6);
    EXPECT_EQ(v[R"(skrumble_post_seconds_count)"], 3);
    EXPECT_EQ(v[R"(skrumble_store_errors_total)"], 0);
    EXPECT_GE(v[R"(skrumble_connections)"], 1);
}

// Two instances on one Redis: an address's posts count against one write allowance. The first
// instance turns the address away on the head (its own count is spent); the second passes the head on
// its fresh count, and the shared count refuses the post. Both refusals are in each one's metrics.
TEST(BoardFarm, PostsSpreadOverInstancesGetOneWriteAllowance) {
    RedisServer redis;
    ASSERT_TRUE(redis.start());
    const std::vector<std::string> args = {"--redis", "127.0.0.1:" + std::to_string(redis.port()),
                                           "--rate-limit-writes", "3"};
    BoardService a, b;
    ASSERT_TRUE(a.start(args));
    ASSERT_TRUE(b.start(args));
    const std::string today = utc_date(0);
    const char* from = "127.0.0.9";
    auto post = [&](BoardService& s, int i) {
        return http_post(s.port(), "/api/scores", score_body(player_id(i), "1-1-1", 10 + i, today), "application/json",
                         from)
            .status;
    };
    for (int i = 0; i < 3; ++i) ASSERT_EQ(post(a, i), 200);
    EXPECT_EQ(post(b, 3), 429);
    EXPECT_EQ(post(a, 4), 429);
    EXPECT_EQ(http_get(b.port(), board_target(today, player_id(3))).json()["you"], nullptr);
    const std::string refused = R"(skrumble_requests_total{route="/api/scores",method="POST",status="429"})";
    EXPECT_EQ(parse_metrics(http_get(a.port(), "/metrics").body)[refused], 1);
    EXPECT_EQ(parse_metrics(http_get(b.port(), "/metrics").body)[refused], 1);
}

// Through nginx in front of three instances on a three-master cluster: one client's reads spread over
// every instance still get one instance's allowance; posts and reads go on while one instance is killed
// and another drained and started again, and every acknowledged post is on the board.
TEST(BoardFarm, NginxFarmLosesNoAcknowledgedPost) {
    constexpr int READS_PER_MINUTE = 30;
    Farm farm("--trust-scores --rate-limit-reads " + std::to_string(READS_PER_MINUTE) + " --rate-limit-writes 1000");
    ASSERT_TRUE(farm.start(3));
    const std::string today = utc_date(0);

    // Three allowances' worth from one address, round-robin over three instances.
    std::map<int, int> got;
    for (int i = 0; i < 3 * READS_PER_MINUTE; ++i) ++got[get_from(farm.nginx, board_target(today, player_id(1)), "127.0.0.77").status];
    EXPECT_EQ(got[200], READS_PER_MINUTE);
    EXPECT_EQ(got[429], 2 * READS_PER_MINUTE);

    // Load from many addresses (each well under its allowance), posts and reads in turn.
    std::atomic<int> sent{0}, answered{0};
    std::atomic<bool> stop{false};
    std::mutex mu;
    std::vector<std::pair<std::string, int>> acknowledged;
    std::vector<std::thread> clients;
    for (int t = 0; t < 6; ++t)
        clients.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                int n = t * 100000 + i;
                std::string from = "127.0.1." + std::to_string(1 + n % 200);
                HttpAnswer a;
                if (i % 2 == 0) {
                    int score = 1000 + n;
                    a = http_post(farm.nginx, "/api/scores", score_body(player_id(n), "2-3-4", score, today),
                                  "application/json", from.c_str(), 20);
                    if (a.status == 200) {
                        std::lock_guard lock(mu);
                        acknowledged.emplace_back(player_id(n), score);
                    }
                } else {
                    a = get_from(farm.nginx, board_target(today, player_id(n - 1)), from.c_str());
                }
                ++sent;
                if (a.status == 200) ++answered;
            }
        });
    auto wait_for = [&](int requests) {
        while (sent < requests) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    wait_for(150);
    farm.farm("kill 0");
    wait_for(300);
    std::string drained = farm.farm("restart 1");
    EXPECT_EQ(drained, "") << drained;
    int after = sent;
    wait_for(after + 150);
    stop = true;
    for (auto& c : clients) c.join();

    // Every acknowledged score is on the board, read past nginx's retries from the instances still up.
    int found = 0, port = farm.instances[2];
    for (size_t i = 0; i < acknowledged.size(); ++i) {
        const auto& [player, score] = acknowledged[i];
        std::string from = "127.0.3." + std::to_string(1 + i % 200);
        auto j = get_from(port, board_target(today, player), from.c_str()).json();
        if (j.is_object() && j["you"].is_object() && j["you"]["score"] == score) ++found;
    }
    EXPECT_EQ(found, static_cast<int>(acknowledged.size()));
    EXPECT_GT(acknowledged.size(), 100u);
    std::cout << nlohmann::ordered_json{{"event", "farm"},
                                {"requests", sent.load()},
                                {"answered", answered.load()},
                                {"share", std::round(1000.0 * answered / std::max(1, sent.load())) / 1000},
                                {"posts_acknowledged", acknowledged.size()},
                                {"posts_found", found},
                                {"one_address_3x_allowance_429", got[429]},
                                {"one_address_3x_allowance_200", got[200]}}
                     .dump()
              << std::endl;
}
