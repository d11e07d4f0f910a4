// The board service on a real Redis Cluster: boards spread over the masters, a board moving from one
// master to another while the service runs, and a master killed under load.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "board_options.h"
#include "board_process.h"
#include "redis_cluster_process.h"
#include "redis_conn.h"
#include "redis_nodes.h"
#include "redis_slot.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Redis Cluster hashes only the part in braces, so the keys of one day's board share a slot and
// sit on one master. The spelling must match the service's own keys, as the tests use it to find
// the node that holds a board.
std::string rank_key(int day) { return "skrumble:{board:daily:" + utc_date(day) + "}:rank"; }
// Hashed by player instead of by day, so a player's list can sit on another master than the boards
// it names. The failure tests depend on that split.
std::string list_key(const std::string& player) { return "skrumble:{player:" + player + "}:boards"; }

// The last colon is the one before the port, even when the host is an IPv6 address: "::1:7000"
// gives 7000.
int port_of(const std::string& host_port) { return std::atoi(host_port.c_str() + host_port.rfind(':') + 1); }

// Without a player the parameter is left out, which asks for the board alone. The status is
// checked with EXPECT, since ASSERT cannot be used in a function that returns a value; a refusal
// therefore fails the test but still goes on to parse the body.
json read_board(int port, int day, const std::string& player, int limit = 100) {
    HttpAnswer a = http_get(port, "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(day) +
                                      "&limit=" + std::to_string(limit) + (player.empty() ? "" : "&player=" + player));
    EXPECT_EQ(a.status, 200) << a.body;
    return a.json();
}

HttpAnswer erase(int port, const std::string& player) {
    return http_post(port, "/api/scores/delete", json{{"game", "aisle-zindle-skrumble"}, {"player", player}}.dump());
}

// Talks to exactly the node given, on a connection of its own, and follows no redirect. An error
// reply comes back as its text, so a caller can check for "MOVED ..."; a nil or an array gives an
// empty string.
std::string command(const RedisAddress& at, const std::vector<std::string>& args) {
    RedisConn c(at.host, at.port);
    c.append(args);
    RedisReply r = c.get();
    if (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS || r->type == REDIS_REPLY_ERROR)
        return std::string(r->str, r->len);
    if (r->type == REDIS_REPLY_INTEGER) return std::to_string(r->integer);
    return "";
}

// These tests send hundreds of requests from one machine in a short time, so both limits are set
// to 0 to keep a refusal from being mistaken for a store failure.
std::vector<std::string> no_limits(std::vector<std::string> store) {
    store.insert(store.end(), {"--rate-limit-reads", "0", "--rate-limit-writes", "0"});
    return store;
}

}  // namespace

// A slot is the CRC16 of the hashed part modulo 16384. For "123456789" the checksum is 0x31C3,
// which is 12739 and already below 16384.
TEST(RedisKeySlot, HashesAsRedisDoes) {
    // Each slot as CLUSTER KEYSLOT gives it.
    const std::pair<const char*, int> cases[] = {
        {"123456789", 12739},
        {"foo", 12182},
        {"somekey", 11058},
        {"{foo}bar", 12182},       // the tag alone
        {"bar{foo}", 12182},
        {"foo{}{bar}", 8363},      // an empty first tag: the whole key
        {"foo{{bar}}zap", 4015},   // the tag is "{bar"
        {"foo{bar}{zap}", 5061},   // only the first tag counts
        {"{}", 15257},
        {"a{", 14311},             // never closed
        {"}b{c}", 7365},           // a "}" before the "{" is no end
        {"", 0},
        {"skrumble:{board:daily:2026-12-30}:rank", 2083},
        {"skrumble:{player:00000000b0a4d001}:boards", 15347},
    };
    for (const auto& [key, slot] : cases) EXPECT_EQ(redis_key_slot(key), slot) << key;
    // Keys that are used together in one script or transaction must share a slot, or a cluster
    // refuses the call with CROSSSLOT.
    EXPECT_EQ(redis_key_slot("skrumble:{board:daily:2026-12-30}:names"),
              redis_key_slot("skrumble:{board:daily:2026-12-30}:replays"));
}

TEST(RedisClusterSwitch, TakesOneOrMoreNodes) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> nodes;  // empty: refused
    } cases[] = {
        {{"--redis-cluster", "127.0.0.1:7000"}, {"127.0.0.1:7000"}},
        {{"--redis-cluster", "10.0.0.5:7000,10.0.0.6:7001"}, {"10.0.0.5:7000", "10.0.0.6:7001"}},
        {{"--redis-cluster", "[::1]:7000"}, {"::1:7000"}},
        {{"--redis-cluster", ""}, {}},
        {{"--redis-cluster", "127.0.0.1:7000,"}, {}},
        {{"--redis-cluster", ",127.0.0.1:7000"}, {}},
        {{"--redis-cluster", "127.0.0.1"}, {}},
        {{"--redis-cluster", "127.0.0.1:0"}, {}},
        {{"--redis-cluster"}, {}},
        {{"--redis-cluster", "127.0.0.1:7000", "--redis", "127.0.0.1:6379"}, {}},
    };
    for (const Case& c : cases) {
        // The parser takes argv as main gets it, with the program name first. The pointers lead
        // into the strings of the case, which outlive the call.
        std::vector<char*> argv = {const_cast<char*>("skrumble-board")};
        for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        std::string error;
        auto o = parse_board_options(static_cast<int>(argv.size()), argv.data(), error);
        // The row with the bare switch has no value to show, so its label falls back to the switch
        // itself.
        const std::string what = c.args.size() > 1 ? c.args[1] : c.args[0];
        // A refusal has two halves: no options come back, and the error has something to tell the
        // user.
        if (c.nodes.empty()) {
            EXPECT_FALSE(o) << what;
            EXPECT_FALSE(error.empty()) << what;
            continue;
        }
        ASSERT_TRUE(o) << what << ": " << error;
        std::vector<std::string> got;
        // The text form drops the brackets of an IPv6 host, which is why "[::1]:7000" is expected
        // back as "::1:7000".
        for (const RedisAddress& a : o->redis_cluster) got.push_back(a.text());
        EXPECT_EQ(got, c.nodes) << what;
    }
}

TEST(RedisCluster, BoardsOnSeveralMastersRankAsSqliteDoes) {
    LocalRedisCluster cluster;
    ASSERT_TRUE(cluster.start()) << "the Redis Cluster did not start";
    // The process id in the name keeps test runs going on at the same time out of each other's
    // database.
    fs::path dir = fs::temp_directory_path() / ("skrumble-cluster-vs-sqlite-" + std::to_string(getpid()));
    fs::create_directories(dir);
    BoardService sqlite, redis;
    ASSERT_TRUE(sqlite.start(no_limits({"--db", (dir / "board.db").string()})));
    ASSERT_TRUE(redis.start(no_limits({"--redis-cluster", cluster.seeds()})));
    // A cluster node taken for a single Redis is refused at start-up, not with a 503 per request.
    BoardService mistaken;
    EXPECT_FALSE(mistaken.start({"--redis", cluster.first().text()}));

    RedisNodes nodes({cluster.first()});
    const std::vector<int> days = open_days();  // every board a post may go to now
    std::vector<std::string> board_nodes;
    for (int d : days) board_nodes.push_back(nodes.node_of(rank_key(d)));
    // The player deleted below keeps their list on another master than today's board.
    int leaver = 0;
    while (nodes.node_of(list_key(player_id(leaver))) == nodes.node_of(rank_key(0))) ++leaver;

    // SQLite is the yardstick: each request goes to both services in the same order, and the
    // answers must match byte for byte, not just in status.
    auto both = [&](const std::string& path, const std::string& body) {
        HttpAnswer a = http_post(sqlite.port(), path, body), b = http_post(redis.port(), path, body);
        EXPECT_EQ(a.status, 200) << a.body;
        EXPECT_EQ(b.status, 200) << b.body;
        EXPECT_EQ(a.body, b.body);
    };
    // 60 players on each board, each score its own (ties are ordered by time, which two stores
    // never see alike to the millisecond); then some post again lower, some higher, renamed.
    for (int d : days)
        for (int i = 0; i < 60; ++i)
            both("/api/scores", score_body(player_id(i), std::to_string(i % 16) + "-" + std::to_string(d + 2) + "-7",
                                           100 + ((i * 37 + (d + 2) * 11) % 60) * 10 + (d + 2), utc_date(d)));
    // The first round gave 60 different scores per board, because 37 shares no factor with 60. Now
    // every seventh player posts again: odd numbers send 50, below the first round's base of 100,
    // and even ones 1000 or more, above its highest step of 690. A lower score, a higher one and a
    // new name are thus tried on both stores.
    for (int d : days)
        for (int i = 0; i < 60; i += 7)
            both("/api/scores", score_body(player_id(i), "9-9-9", i % 2 ? 50 : 1000 + i * 10 + d + 2, utc_date(d)));

    // Three views of each board: without a player, with the one about to be deleted, and with
    // player 42, who is among those that posted a second, higher score.
    auto same_boards = [&](const char* when) {
        for (int d : days)
            for (const std::string& who : {std::string(), player_id(leaver), player_id(42)}) {
                json a = read_board(sqlite.port(), d, who), b = read_board(redis.port(), d, who);
                EXPECT_EQ(a, b) << when << ", day " << d << ", player '" << who << "'";
            }
    };
    same_boards("after the posts");
    // Still 60 after the second round: posting again updates a player's entry and does not add
    // one.
    EXPECT_EQ(read_board(redis.port(), 0, "")["total"], 60);

    // The deletion has to cross masters, from the player's list on one to today's board on
    // another.
    HttpAnswer a = erase(sqlite.port(), player_id(leaver)), b = erase(redis.port(), player_id(leaver));
    ASSERT_EQ(b.status, 200) << b.body;
    // The leaver posted on each open board, so the count equals the number of days. This holds for
    // a leaver below 60, the number of players who posted.
    EXPECT_EQ(b.json()["boards"], static_cast<int>(days.size()));
    EXPECT_EQ(a.body, b.body);
    same_boards("after the deletion");
    for (int d : days) EXPECT_TRUE(read_board(redis.port(), d, player_id(leaver))["you"].is_null());
    // unique drops only neighbouring repeats, hence the sort. The count is printed and not
    // checked, because the dates decide which slots, and so how many masters, the boards fall on.
    std::sort(board_nodes.begin(), board_nodes.end());
    board_nodes.erase(std::unique(board_nodes.begin(), board_nodes.end()), board_nodes.end());
    std::printf("{\"event\":\"cluster-boards\",\"masters_holding_boards\":%zu}\n", board_nodes.size());
    // The service is stopped before its database directory is removed from under it.
    sqlite.stop();
    fs::remove_all(dir);
}

TEST(RedisCluster, ABoardMovingToAnotherMasterIsFollowed) {
    LocalRedisCluster cluster;
    ASSERT_TRUE(cluster.start()) << "the Redis Cluster did not start";
    BoardService service;
    ASSERT_TRUE(service.start(no_limits({"--redis-cluster", cluster.seeds()})));
    // Scores rise with the player number, so each new player goes straight to the top and player
    // 0, with 100, stays last.
    auto post = [&](int i) {
        return http_post(service.port(), "/api/scores", score_body(player_id(i), "1-2-3", 100 * (i + 1), utc_date(0)))
            .status;
    };
    for (int i = 0; i < 5; ++i) ASSERT_EQ(post(i), 200);

    RedisNodes nodes({cluster.first()});
    const int slot = redis_key_slot(rank_key(0));
    // The slot's present owner gives up the board. Any other master will do as the new home, so
    // the loop asks each node for its ROLE and stops at the first that fits; the replicas have to
    // be passed over, as they cannot own a slot. Only the first 2 * MASTERS ports are nodes, the
    // rest of the block being their buses.
    RedisAddress src{"127.0.0.1", port_of(nodes.node_of(rank_key(0)))}, dst;
    for (int p = cluster.first().port; p < cluster.first().port + 2 * LocalRedisCluster::MASTERS && !dst.port; ++p) {
        RedisConn c("127.0.0.1", p);
        c.append({"ROLE"});
        RedisReply r = c.get();
        if (p != src.port && r->type == REDIS_REPLY_ARRAY && std::string(r->element[0]->str) == "master")
            dst = {"127.0.0.1", p};
    }
    ASSERT_NE(dst.port, 0);
    const std::string src_id = command(src, {"CLUSTER", "MYID"}), dst_id = command(dst, {"CLUSTER", "MYID"});
    const std::string s = std::to_string(slot);
    // The receiver is told first. Once the source is MIGRATING it answers ASK for keys it no
    // longer has, and a target not yet IMPORTING would send the client straight back with MOVED.
    ASSERT_EQ(command(dst, {"CLUSTER", "SETSLOT", s, "IMPORTING", src_id}), "OK");
    ASSERT_EQ(command(src, {"CLUSTER", "SETSLOT", s, "MIGRATING", dst_id}), "OK");
    {
        RedisConn c(src.host, src.port);
        // Asks for the keys by slot and not by name, so whatever the board consists of moves
        // together. The 100 is an upper limit on the names returned.
        c.append({"CLUSTER", "GETKEYSINSLOT", s, "100"});
        RedisReply keys = c.get();
        ASSERT_EQ(keys->type, REDIS_REPLY_ARRAY);
        // The KEYS form carries the whole list in one call, into database 0 with a time-out of
        // 5000 ms.
        std::vector<std::string> migrate = {"MIGRATE", dst.host, std::to_string(dst.port), "", "0", "5000", "KEYS"};
        for (size_t i = 0; i < keys->elements; ++i) migrate.emplace_back(keys->element[i]->str, keys->element[i]->len);
        c.append(migrate);
        RedisReply done = c.get();
        // With no keys to move the answer would be NOKEY, so OK also shows that the board was
        // found on the source.
        ASSERT_EQ(std::string(done->str, done->len), "OK");
    }
    // Half-way: the old master sends every call over with ASK.
    EXPECT_EQ(read_board(service.port(), 0, "")["total"], 5);
    // A write in mid-move must reach the new master as well: player 5 posts 600, more than the 500
    // that led until now, and has to come out first.
    EXPECT_EQ(post(5), 200);
    EXPECT_EQ(read_board(service.port(), 0, player_id(5))["you"]["rank"], 1);

    // Moved for good: the old master answers MOVED, and the service reads the map again.
    for (int p = cluster.first().port; p < cluster.first().port + 2 * LocalRedisCluster::MASTERS; ++p)
        command({"127.0.0.1", p}, {"CLUSTER", "SETSLOT", s, "NODE", dst_id});
    // Every node has been told of the new owner directly, so the test need not wait for the news
    // to spread through the cluster.
    EXPECT_EQ(post(6), 200);
    json j = read_board(service.port(), 0, player_id(0));
    // Five players before the move, one during it and one after make seven: 700 leads, and player
    // 0 with 100 is seventh.
    EXPECT_EQ(j["total"], 7);
    EXPECT_EQ(j["top"][0]["score"], 700);
    EXPECT_EQ(j["you"]["rank"], 7);
    // Asked past the service, the nodes themselves must agree: the new master holds all seven
    // entries and the old one only points elsewhere.
    EXPECT_EQ(command(dst, {"ZCARD", rank_key(0)}), "7");
    EXPECT_EQ(command(src, {"EXISTS", rank_key(0)}).rfind("MOVED", 0), 0u);
}

// A post or a deletion cut short by a dead master is told 503 and leaves nothing half-done that
// matters: sent again once a replica has taken over, it ends as one success would.
TEST(RedisCluster, RequestsCutShortByADeadMasterEndAsOneSuccessWhenSentAgain) {
    LocalRedisCluster cluster;
    ASSERT_TRUE(cluster.start()) << "the Redis Cluster did not start";
    BoardService service;
    ASSERT_TRUE(service.start(no_limits({"--redis-cluster", cluster.seeds()})));
    RedisNodes nodes({cluster.first()});
    const std::string board_master = nodes.node_of(rank_key(0));
    // Looks for a player whose list is on another master than the board, so that either can be
    // killed while the other stays up.
    int who = 0;
    while (nodes.node_of(list_key(player_id(who))) == board_master) ++who;
    const std::string player = player_id(who);
    auto post = [&] {
        return http_post(service.port(), "/api/scores", score_body(player, "2-3-4", 500, utc_date(0))).status;
    };
    // Up to 100 tries with 100 ms between them allow some ten seconds for a replica to take over;
    // the cluster's node time-out is 500 ms.
    auto until_200 = [](const std::function<int()>& send) {
        for (int i = 0; i < 100; ++i) {
            if (send() == 200) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };

    // The player's list is written first: with its master gone the board is left untouched.
    kill(cluster.pid_of(port_of(nodes.node_of(list_key(player)))), SIGKILL);
    EXPECT_EQ(post(), 503);
    // The board's own master is still alive here, so an empty board means that the service held
    // back and not that the data went with the killed node.
    EXPECT_EQ(read_board(service.port(), 0, "")["total"], 0);
    ASSERT_TRUE(until_200(post)) << "the post was never taken after the failover";
    // The same score a second time must be harmless: one entry with 500, as the two checks below
    // confirm.
    EXPECT_EQ(post(), 200);  // once more, as a game whose answer went astray would
    json j = read_board(service.port(), 0, player);
    EXPECT_EQ(j["total"], 1);
    EXPECT_EQ(j["you"]["score"], 500);

    // A deletion with the board's master gone keeps the list, so sending it again finishes it.
    kill(cluster.pid_of(port_of(board_master)), SIGKILL);
    // The first failover has to be complete by now, which the accepted post shows. A replica is
    // promoted by a majority of the masters, and two of three are left after this second kill.
    EXPECT_EQ(erase(service.port(), player).status, 503);
    HttpAnswer done;
    // Keeps the last answer in done, so the body of the successful try can be read after the loop.
    ASSERT_TRUE(until_200([&] { return (done = erase(service.port(), player)).status; }));
    // One board, although an earlier attempt was cut short: the list still named it when the
    // deletion was sent again.
    EXPECT_EQ(done.json()["boards"], 1);
    j = read_board(service.port(), 0, player);
    EXPECT_EQ(j["total"], 0);
    EXPECT_TRUE(j["you"].is_null());
}

// A 200 means a replica has the score too: with the replica of today's board held still, the post
// is told 503 (it may be sent again) instead of being acknowledged on one copy.
TEST(RedisCluster, APostNoReplicaConfirmsIsRefused) {
    LocalRedisCluster cluster;
    ASSERT_TRUE(cluster.start()) << "the Redis Cluster did not start";
    BoardService service;
    ASSERT_TRUE(service.start(no_limits({"--redis-cluster", cluster.seeds()})));
    auto post = [&](long long score) {
        return http_post(service.port(), "/api/scores", score_body(player_id(1), "1-2-3", score, utc_date(0))).status;
    };
    ASSERT_EQ(post(100), 200);
    RedisNodes nodes({cluster.first()});
    const RedisAddress master{"127.0.0.1", port_of(nodes.node_of(rank_key(0)))};
    // A master lists its replicas as lines such as "slave0:ip=...,port=...,state=...". The search
    // for "port=" starts at that line, 5 skips the word itself, and atoi stops at the comma.
    const std::string info = command(master, {"INFO", "replication"});
    const size_t at = info.find("slave0:");
    ASSERT_NE(at, std::string::npos) << info;
    const int replica = std::atoi(info.c_str() + info.find("port=", at) + 5);
    const int pid = cluster.pid_of(replica);
    // pid_of gives 0 when it finds no pid file, and kill with pid 0 would signal the test's own
    // process group.
    ASSERT_GT(pid, 0);

    // A stopped process keeps its connections open, so to the master the replica still looks
    // attached but confirms nothing. Killing it would test a lost replica instead.
    kill(pid, SIGSTOP);
    const Clock::time_point sent = Clock::now();
    // EXPECT and not ASSERT, so that a wrong status still leads on to the SIGCONT below and the
    // replica is not left frozen.
    EXPECT_EQ(post(200), 503);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
    kill(pid, SIGCONT);
    // The refusal must come from waiting in vain for the replica; a quicker 503 would have some
    // other cause.
    EXPECT_GE(waited, RedisNodes::WAIT_MS);
    // Sent again once the replica is back, it is acknowledged and on the board.
    int status = 0;
    // The first try goes out at once, the others after 100 ms each, so the replica has about five
    // seconds to catch up.
    for (int i = 0; i < 50 && status != 200; ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        status = post(200);
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(read_board(service.port(), 0, player_id(1))["you"]["score"], 200);
}

// Eight threads post rising scores for ten players each while the master holding today's board is
// killed: once a replica has taken over, every score that was answered 200 is on the board, and
// deleting every player empties it (their lists of boards came through too).
TEST(RedisCluster, AKilledMasterLosesNoAcknowledgedScore) {
    LocalRedisCluster cluster;
    ASSERT_TRUE(cluster.start()) << "the Redis Cluster did not start";
    BoardService service;
    ASSERT_TRUE(service.start(no_limits({"--redis-cluster", cluster.seeds()})));
    RedisNodes nodes({cluster.first()});
    const std::string master = nodes.node_of(rank_key(0));
    const int pid = cluster.pid_of(port_of(master));
    // Guards the kill below: a pid of 0 would hit the test's own process group.
    ASSERT_GT(pid, 0);

    constexpr int THREADS = 8, PLAYERS = 10;
    // Serves the board reads as well. Both times are kept because the windows worked out at the
    // end run from when a request was sent to when another was answered.
    struct Post {
        Clock::time_point sent, answered;
        int status;
    };
    std::mutex mu;
    std::vector<Post> posts;
    // For each player, the last score answered 200 and the highest one sent at all. What the board
    // shows in the end must lie between the two. Zero stands for none, as the lowest score sent is
    // 10.
    std::vector<long long> acked(THREADS * PLAYERS, 0), sent_best(THREADS * PLAYERS, 0);
    std::atomic<bool> stop{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t)
        posters.emplace_back([&, t] {
            for (long long round = 1; !stop; ++round)
                for (int k = 0; k < PLAYERS && !stop; ++k) {
                    // Each thread has ten players to itself, so one player's posts go out one
                    // after another and their scores only rise: k stays below 10, and round 3
                    // gives player slot 4 a score of 34, round 4 gives 44.
                    const int who = t * PLAYERS + k;
                    const long long score = round * 10 + k;
                    Post p{Clock::now(), {}, 0};
                    {
                        // Noted before the request goes out, since a score can be stored even
                        // though its answer is a 503.
                        std::lock_guard lock(mu);
                        sent_best[who] = score;
                    }
                    p.status = http_post(service.port(), "/api/scores",
                                         score_body(player_id(who), "4-5-6", score, utc_date(0)))
                                   .status;
                    p.answered = Clock::now();
                    std::lock_guard lock(mu);
                    posts.push_back(p);
                    if (p.status == 200) acked[who] = score;
                    // A refused client waits a moment, as the game's players would.
                    if (p.status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
        });
    // And one reader of the board, every 10 ms.
    std::vector<Post> reads;
    std::thread reader([&] {
        // Built by hand because read_board would fail the test on a 503, which is allowed here
        // during the failover.
        const std::string target = "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) + "&limit=10";
        while (!stop) {
            // Braced initialisers are evaluated from left to right, so the sending time is taken
            // before the request starts.
            Post r{Clock::now(), {}, http_get(service.port(), target).status};
            r.answered = Clock::now();
            {
                std::lock_guard lock(mu);
                reads.push_back(r);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    // Half a second of load first, so that there are acknowledged scores on the master when it
    // dies.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Clock::time_point killed = Clock::now();
    kill(pid, SIGKILL);
    // Until a post sent after the first refusal is answered 200, then a little longer.
    std::optional<Clock::time_point> first_refusal, back;
    // Gives up after 20 s, so a service that does not recover ends in a failed check and not in a
    // hang.
    while (Clock::now() - killed < std::chrono::seconds(20) && !back) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard lock(mu);
        // The list is in order of answers, not of sending, so a late entry may have been sent
        // earlier than the refusal found so far. Each pass therefore goes through all of it again.
        for (const Post& p : posts) {
            if (p.status != 200 && p.sent >= killed && (!first_refusal || p.sent < *first_refusal))
                first_refusal = p.sent;
            // Only a 200 sent after the first refusal counts as recovery; one sent before it may
            // have been served by the old master.
            if (p.status == 200 && first_refusal && p.sent > *first_refusal && (!back || p.answered < *back))
                back = p.answered;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The threads are joined before the first ASSERT, which returns from the test on failure:
    // destroying a thread that is still joinable ends the whole process. After the joins the
    // vectors can also be read without the lock.
    stop = true;
    for (auto& th : posters) th.join();
    reader.join();
    ASSERT_TRUE(first_refusal) << "the kill was never noticed";
    ASSERT_TRUE(back) << "the service never answered 200 again after the kill";

    auto ms = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    Clock::time_point last_refusal = *first_refusal;
    size_t ok = 0;
    std::map<int, int> statuses;
    for (const Post& p : posts) {
        ++statuses[p.status];
        ok += p.status == 200;
        if (p.status != 200) last_refusal = std::max(last_refusal, p.answered);
    }
    // A single thread made the reads, so they are in order of time and the first and last refusal
    // need no comparing.
    std::optional<Clock::time_point> first_read_refusal, last_read_refusal;
    size_t reads_refused = 0;
    for (const Post& r : reads) {
        if (r.status == 200) continue;
        ++reads_refused;
        EXPECT_EQ(r.status, 503) << "a board read answered " << r.status;
        if (!first_read_refusal) first_read_refusal = r.sent;
        last_read_refusal = r.answered;
    }
    // Builds the inside of a JSON object, such as "200":950,"503":12, with the comma put before
    // each entry but the first.
    std::string by_status;
    for (const auto& [status, n] : statuses)
        by_status += (by_status.empty() ? "\"" : ",\"") + std::to_string(status) + "\":" + std::to_string(n);
    const long long read_window = first_read_refusal ? ms(*last_read_refusal - *first_read_refusal) : 0;
    std::printf("{\"event\":\"failover\",\"posts\":%zu,\"answered_200\":%zu,\"statuses\":{%s},"
                "\"kill_to_first_503_ms\":%lld,\"window_503_ms\":%lld,\"kill_to_200_again_ms\":%lld,"
                "\"reads\":%zu,\"reads_503\":%zu,\"reads_window_503_ms\":%lld}\n",
                posts.size(), ok, by_status.c_str(), static_cast<long long>(ms(*first_refusal - killed)),
                static_cast<long long>(ms(last_refusal - *first_refusal)), static_cast<long long>(ms(*back - killed)),
                reads.size(), reads_refused, read_window);
    EXPECT_LT(ms(*back - killed), 10000);
    // Clients are promised a success or a 503 they can retry; any other status during the failover
    // is a failure.
    for (const auto& [status, n] : statuses) EXPECT_TRUE(status == 200 || status == 503) << n << " answered " << status;

    for (int who = 0; who < THREADS * PLAYERS; ++who) {
        // Even for a player without an acknowledged score this checks that the read itself is
        // answered 200.
        json mine = read_board(service.port(), 0, player_id(who), 1);
        if (acked[who] == 0) continue;
        ASSERT_TRUE(mine["you"].is_object()) << "lost every score of " << player_id(who);
        // Not an exact match, because a later post may have been stored without being
        // acknowledged: with 120 answered 200 and 130 answered 503, both 120 and 130 are right and
        // 110 is a loss.
        EXPECT_GE(mine["you"]["score"].get<long long>(), acked[who]) << "lost an answered score of " << player_id(who);
        EXPECT_LE(mine["you"]["score"].get<long long>(), sent_best[who]);
    }
    // Players without a 200 are deleted too, as a refused post may still have left an entry. The
    // empty board at the end shows that the lists named each score that was stored.
    for (int who = 0; who < THREADS * PLAYERS; ++who) EXPECT_EQ(erase(service.port(), player_id(who)).status, 200);
    EXPECT_EQ(read_board(service.port(), 0, "")["total"], 0);
}
