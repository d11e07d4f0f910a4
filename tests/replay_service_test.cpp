// The service plays every posted daily back: only the score its replay gives goes on the board.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>

#include "app/game_start.h"
#include "app/replay_files.h"
#include "base/base64.h"
#include "base/commas.h"
#include "content/lb_words.h"
#include "board_api.h"
#include "board_process.h"
#include "played_daily.h"
#include "cli_run.h"
#include "sim/online/online.h"
#include "sim/shell/actions.h"
#include "platform/desktop/curl_net.h"
#include "redis_cluster_process.h"
#include "sim/record/replay_codec.h"
#include "sim/record/replay_recorder.h"
#include "replay_check.h"
#include "replay_hands.h"
#include "platform/sdl/sdl_pad.h"
#include "sqlite_store.h"
#include "test_game.h"
#include "virtual_pad.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const std::string PLAYER = "00c0ffee00c0ffee";

std::string body(long long score, const std::string& replay_text, int day = 0) {
    json j = {{"game", "aisle-zindle-skrumble"}, {"board", "daily:" + utc_date(day)}, {"player", PLAYER},
              {"name_code", "3-4-5"}, {"score", score}, {"version", SKRUMBLE_VERSION}};
    if (!replay_text.empty()) j["replay"] = replay_text;
    return j.dump();
}
}  // namespace

class ReplayServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_FALSE(todays_daily().replay.empty()) << "the autopilot's daily was not recorded";
        if (GetParam() == "redis") {
            ASSERT_TRUE(redis_.start()) << "redis-server did not start";
            store_ = {"--redis", "127.0.0.1:" + std::to_string(redis_.port())};
        } else if (GetParam() == "cluster") {
            ASSERT_TRUE(cluster_.start()) << "the Redis Cluster did not start";
            store_ = {"--redis-cluster", cluster_.seeds()};
        } else {
            store_ = {"--db", dir_.file("board.db")};
        }
        store_.insert(store_.end(), {"--rate-limit-writes", "0", "--rate-limit-reads", "0"});
        ASSERT_TRUE(service_.start(store_, false));
    }
    json board() {
        HttpAnswer a = http_get(service_.port(),
                                "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) + "&limit=10");
        EXPECT_EQ(a.status, 200) << a.body;
        return a.json();
    }
    // Sanitizer builds take seconds to play a round back.
    HttpAnswer post(const std::string& body) {
        return http_post(service_.port(), "/api/scores", body, "application/json", "127.0.0.1", 60);
    }
    HttpAnswer replay_of(const std::string& player) {
        return http_get(service_.port(), "/api/replays?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) +
                                             "&player=" + player);
    }

    ScratchDir dir_;
    RedisServer redis_;
    LocalRedisCluster cluster_;
    BoardService service_;
    std::vector<std::string> store_;
};

TEST_P(ReplayServiceTest, ForgeriesGet422AndTheTruePostIsKeptWithItsReplay) {
    const Played& p = todays_daily();
    const std::string real = base64_encode(p.replay);
    std::string other_version = p.replay;
    other_version[5] = static_cast<char>(other_version[5] + 1);  // the rules version
    // The real run with one frame made instant, and with a byte after its stream.
    Replay decoded;
    std::string why;
    ASSERT_TRUE(decode_replay(p.replay, decoded, why)) << why;
    decoded.frames[3].dt = 0.0f;
    const std::string instant = encode_replay(decoded);
    struct Case {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"a made-up score with no replay", body(p.total, ""), 422},
        {"the real replay, its score raised by one", body(p.total + 1, real), 422},
        {"the real replay, its score lowered by one", body(p.total - 1, real), 422},
        {"the real replay posted to yesterday's board", body(p.total, real, -1), 422},
        {"bytes that are no replay", body(p.total, base64_encode("SKRP\x01 nothing much")), 422},
        {"another version's replay", body(p.total, base64_encode(other_version)), 422},
        {"the real replay with an instant frame", body(p.total, base64_encode(instant)), 422},
        {"the real replay with a byte after it", body(p.total, base64_encode(p.replay + '\0')), 422},
        {"a replay that is not base64", body(p.total, "not base64!"), 400},
        {"a replay beyond any real round", body(p.total, std::string(ReplayCheck::MAX_REPLAY_TEXT + 4, 'A')), 400},
    };
    for (const Case& c : cases) {
        HttpAnswer a = post(c.body);
        EXPECT_EQ(a.status, c.status) << c.what << ": " << a.body;
        EXPECT_TRUE(a.json().contains("error")) << c.what;
    }
    EXPECT_EQ(board()["total"], 0);
    EXPECT_EQ(replay_of(PLAYER).status, 404);

    HttpAnswer ok = post(body(p.total, real));
    ASSERT_EQ(ok.status, 200) << ok.body;
    json b = board();
    ASSERT_EQ(b["total"], 1);
    EXPECT_EQ(b["top"][0]["score"], p.total);
    HttpAnswer kept = replay_of(PLAYER);
    ASSERT_EQ(kept.status, 200) << kept.body;
    EXPECT_EQ(kept.json()["replay"], real);
    // Anyone may watch the best by its row, without learning the ids that delete scores.
    auto row = [&](const char* n) {
        return http_get(service_.port(), "/api/replays?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) +
                                             "&row=" + n);
    };
    HttpAnswer first = row("1");
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json()["replay"], real);
    EXPECT_EQ(first.json()["name"], b["top"][0]["name"]);
    EXPECT_EQ(first.json()["score"], p.total);
    EXPECT_EQ(row("2").status, 404);
    EXPECT_EQ(row("0").status, 400);
    for (const std::string& reply : {first.body, http_get(service_.port(), "/api/scores?game=aisle-zindle-skrumble"
                                                                             "&board=daily:" + utc_date(0)).body})
        EXPECT_EQ(reply.find(PLAYER), std::string::npos) << reply;
    // A forgery over a kept score leaves both the score and its replay as they were.
    EXPECT_EQ(post(body(p.total + 1, real)).status, 422);
    EXPECT_EQ(board()["top"][0]["score"], p.total);
    EXPECT_EQ(replay_of(PLAYER).json()["replay"], real);
    // Someone else's copy of the kept run is refused; its player may post it again.
    json copied = json::parse(body(p.total, real));
    copied["player"] = "0badc0de0badc0de";
    EXPECT_EQ(post(copied.dump()).status, 422);
    EXPECT_EQ(post(body(p.total, real)).status, 200);
    EXPECT_EQ(board()["total"], 1);

    // Deleting the player takes the replay with the scores.
    ASSERT_EQ(http_post(service_.port(), "/api/scores/delete",
                        json{{"game", "aisle-zindle-skrumble"}, {"player", PLAYER}}.dump())
                  .status,
              200);
    EXPECT_EQ(replay_of(PLAYER).status, 404);
    // Nothing of theirs is left to claim the run: someone else may now post it.
    EXPECT_EQ(post(copied.dump()).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReplayServiceTest, ::testing::Values("sqlite", "redis", "cluster"),
                         [](const auto& info) { return info.param; });

// More posts than the replay queue holds: the ones that find it full are told to come back, the
// rest are checked and stored; a board read meanwhile never waits behind them.
TEST(ReplayCheckQueue, AFloodIsToldToComeBackAndReadsGoOn) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    ScratchDir dir;
    SqliteStore store(dir.file("board.db"));
    VersionNotice notice("", "");
    ReplayChecking checking;
    checking.checkers = 1;
    checking.queue = 1;
    checking.wait = std::chrono::seconds(60);
    checking.budget = std::chrono::seconds(60);
    // Before the service: its threads may still answer while it shuts down.
    std::mutex mu;
    std::condition_variable cv;
    std::vector<int> statuses;  // by post, 0 until answered
    BoardApi api(store, notice, 0, 0, 2, checking);

    auto request = [](const char* method, std::string target, std::string content_type, std::string body) {
        BoardRequest r;
        r.method = method;
        r.target = std::move(target);
        r.content_type = std::move(content_type);
        r.body = std::move(body);
        r.client = "10.0.0.1";
        return r;
    };
    const BoardRequest post = request("POST", "/api/scores", "application/json", body(p.total, base64_encode(p.replay)));
    // Posts one more; its status when it was answered before handle_async returned.
    auto send = [&]() -> std::optional<int> {
        std::size_t i = 0;
        {
            std::lock_guard lock(mu);
            i = statuses.size();
            statuses.push_back(0);
        }
        api.handle_async(post, "/api/scores", [&, i](BoardReply r) {
            std::lock_guard lock(mu);
            statuses[i] = r.status;
            cv.notify_all();
        });
        std::lock_guard lock(mu);
        return statuses[i] != 0 ? std::optional<int>(statuses[i]) : std::nullopt;
    };
    ASSERT_FALSE(send()) << "the first post waits for the checker";
    // Until the checker takes the first post, it holds the queue's one place and the next post is told
    // to come back; a post kept waiting says the checker is busy with the first.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<int> second;
    while ((second = send())) {
        ASSERT_EQ(*second, 503);
        ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the checker never took the first post";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One is playing and one waits, so the flood is answered before handle_async returns.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(send(), std::optional<int>(503));
    // No checker free and the queue full: a load balancer is told to look elsewhere.
    std::atomic<int> health{0};
    api.health([&](BoardReply r) { health = r.status; });
    EXPECT_EQ(health.load(), 503);
    int read_status = 0;
    api.handle_async(request("GET", "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0), "", ""),
                     "/api/scores", [&](BoardReply r) {
                         std::lock_guard lock(mu);
                         read_status = r.status;
                         cv.notify_all();
                     });
    std::unique_lock lock(mu);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(60), [&] {
        return read_status != 0 && std::count(statuses.begin(), statuses.end(), 0) == 0;
    }));
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 2);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 503), static_cast<long>(statuses.size()) - 2);
    EXPECT_EQ(read_status, 200);
    lock.unlock();
    std::promise<int> healthy;
    api.health([&](BoardReply r) { healthy.set_value(r.status); });
    EXPECT_EQ(healthy.get_future().get(), 200);

    // A budget too short for a whole round: 503, never a verdict on half a round.
    EXPECT_EQ(ReplayCheck::check(p.replay, utc_date(0), p.total, std::chrono::steady_clock::now()).status, 503);
}

// SIGTERM once a post's replay has passed: no new connections, the post is still stored and answered,
// and only then does the process exit. (One still being checked is told 503 to come back: the checker
// pool's SIGTERM test.)
TEST(ReplayCheckQueue, ADrainFinishesThePostItAccepted) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    ScratchDir dir;
    const std::vector<std::string> args = {"--db", dir.file("board.db"), "--drain-seconds", "120"};
    BoardService service;
    ASSERT_TRUE(service.start(args, false));
    const int port = service.port();
    std::promise<HttpAnswer> answer;
    std::thread poster([&] {
        answer.set_value(http_post(port, "/api/scores", body(p.total, base64_encode(p.replay)), "application/json",
                                   "127.0.0.1", 120));
    });
    // Until the replay has passed.
    for (;;) {
        std::string m = http_get(port, "/metrics").body;
        if (m.find("skrumble_checks_accepted_total 1") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    service.stop();  // SIGTERM, and waits for the exit
    poster.join();
    HttpAnswer a = answer.get_future().get();
    EXPECT_EQ(a.status, 200) << a.body;
    EXPECT_NE(a.headers.find("Connection: close"), std::string::npos);
    EXPECT_EQ(http_get(port, "/healthz").status, 0);  // gone
    ASSERT_TRUE(service.start(args, false));
    json j = http_get(service.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0)).json();
    EXPECT_EQ(j["top"][0]["score"], p.total);
}

// The board screen plays a top row's run back as a ghost round, to the total the row shows; a row
// whose replay the service does not keep says so.
TEST(GhostRound, ATopRowsRunPlaysBackOnTheBoardScreen) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    ScratchDir dir;
    BoardService checked, trusted;
    ASSERT_TRUE(checked.start({"--db", dir.file("checked.db")}, false));
    ASSERT_TRUE(trusted.start({"--db", dir.file("trusted.db")}));
    ASSERT_EQ(http_post(checked.port(), "/api/scores", body(p.total, base64_encode(p.replay)), "application/json",
                        "127.0.0.1", 60)
                  .status,
              200);
    ASSERT_EQ(http_post(trusted.port(), "/api/scores", body(p.total, "")).status, 200);

    struct Case {
        const BoardService& service;
        Screen screen_after_tap;
        std::string status_at_end;
    } cases[] = {
        {checked, Screen::Ghost, "'s run came to " + commas(p.total) + "."},
        {trusted, Screen::Board, "No replay of "},
    };
    for (const Case& c : cases) {
        HeadlessDevice device;
        NullCanvas canvas;
        CurlNet net;
        TomlConfigStore config(dir.file("player"));
        device.date_override = utc_date(0);
        Platform pf;
        pf.canvas = &canvas;
        pf.device = &device;
        pf.config = &config;
        pf.net = &net;
        Game g(pf);
        g.shell.seeded = true;
        g.online.api_base = "http://127.0.0.1:" + std::to_string(c.service.port());
        g.startup();
        lb_switch(g, true);
        auto settle = [&] {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (net.in_flight() > 0 && std::chrono::steady_clock::now() < until) {
                net.wait(20);
                net.pump();
            }
        };
        settle();
        open_board(g, Screen::Title);
        settle();
        ASSERT_EQ(g.online.lb_top_rows, 1) << g.online.lb_status;
        activate(g, "watch:1");
        settle();
        EXPECT_EQ(g.shell.screen, c.screen_after_tap) << g.online.lb_status;
        for (int i = 0; i < 20000 && g.shell.screen == Screen::Ghost; ++i) {
            g.frame(1.0f / 60.0f);
            g.draw();
        }
        EXPECT_EQ(g.shell.screen, Screen::Board);
        EXPECT_NE(g.online.lb_status.find(c.status_at_end), std::string::npos) << g.online.lb_status;
        EXPECT_NE(g.online.lb_status.find(g.online.lb_rows[0].name), std::string::npos) << g.online.lb_status;
    }
}

// Replays checked on several threads at once each come out as they would alone: the drawing
// code's scratch is per thread.
TEST(ReplayCheckThreads, ManyAtOnceAllCheckOut) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    std::vector<ReplayCheck::Verdict> got(4);
    std::vector<std::thread> threads;
    for (auto& v : got)
        threads.emplace_back([&] {
            v = ReplayCheck::check(p.replay, utc_date(0), p.total, std::chrono::steady_clock::now() + std::chrono::minutes(2));
        });
    for (auto& t : threads) t.join();
    for (const auto& v : got) EXPECT_EQ(v.status, 200) << v.error;
}

// The service is down when the scored daily ends and comes back later: the score reaches the
// board with nothing done by the player, in the same run of the game or after a restart, sent
// again from the kept replay.
TEST(PostRetryService, AScoreTheStoppedServiceMissedReachesTheBoardWhenItIsBack) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    const std::string day = utc_date(0);
    struct Player {
        HeadlessDevice device;
        NullCanvas canvas;
        CurlNet net;
        TomlConfigStore config;
        ReplayFiles files;
        std::unique_ptr<Game> game;
        Player(const std::string& dir, const std::string& api, const std::string& day) : config(dir), files(dir, "") {
            device.date_override = day;
            Platform pf;
            pf.canvas = &canvas;
            pf.device = &device;
            pf.config = &config;
            pf.net = &net;
            game = std::make_unique<Game>(pf);
            GameStart s;
            s.api_base = api;
            s.seed = 3;
            s.replays = &files;
            start_game(*game, s);
        }
        // Frames of the running game until its post reaches a state, or a minute passes.
        bool run_until(PostState want, int tries = 0) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
            while (std::chrono::steady_clock::now() < until) {
                if (game->online.lb_post_state == want && game->online.lb_tries >= tries) return true;
                game->frame(0.25f);
                net.wait(5);
                net.pump();
            }
            return false;
        }
    };
    for (bool restart : {false, true}) {
        ScratchDir dir;
        const int port = free_port();
        const std::string api = "http://127.0.0.1:" + std::to_string(port);
        auto player = std::make_unique<Player>(dir.file("save"), api, day);
        {
            // The scored go has just finished, its replay kept, and the service is not there.
            Game& g = *player->game;
            lb_switch(g, true);
            g.progress.daily_date = day;
            g.progress.daily_score = static_cast<int>(p.total);
            g.online.lb_replay = p.replay;
            g.online.lb_replay_date = day;
            fs::create_directories(player->files.dir());
            ASSERT_TRUE(write_replay_file(player->files.dir() + "/daily-" + day + ".skr", p.replay));
            lb_post_daily(g, static_cast<int>(p.total), day);
            // Twice unanswered: the second send came by itself after the back-off.
            ASSERT_TRUE(player->run_until(PostState::Offline, 2)) << name_of(g.online.lb_post_state);
        }
        if (restart) {
            player.reset();
            player = std::make_unique<Player>(dir.file("save"), api, day);
            EXPECT_EQ(player->game->online.lb_owed, day);
            EXPECT_EQ(player->game->online.lb_replay, p.replay) << "the kept replay is back";
        }
        BoardService service;
        ASSERT_TRUE(service.start({"--db", dir.file("board.db")}, false, port)) << "port " << port;
        ASSERT_TRUE(player->run_until(PostState::Sent)) << (restart ? "after a restart: " : "")
                                                        << name_of(player->game->online.lb_post_state);
        EXPECT_TRUE(player->game->online.lb_owed.empty());
        json b = http_get(service.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + day + "&limit=10")
                     .json();
        ASSERT_TRUE(b.is_object() && b["top"].size() == 1u) << b.dump();
        EXPECT_EQ(b["top"][0]["score"], p.total);
        EXPECT_EQ(b["top"][0]["name"], lb_name(player->game->online.lb_code));
        // Taken, it is no longer owed in the save either.
        Player after(dir.file("save"), api, day);
        EXPECT_TRUE(after.game->online.lb_owed.empty());
    }
}

// A desktop's run is kept deflated; a build without zlib (the web's) asks for it stored, and gets
// the same run in the form it reads.
TEST(KeptRunForms, ARunComesStoredToWhoeverAsks) {
    const Played& p = todays_daily();
    ASSERT_FALSE(p.replay.empty());
    ScratchDir dir;
    BoardService service;
    ASSERT_TRUE(service.start({"--db", dir.file("board.db")}, false));
    ASSERT_EQ(http_post(service.port(), "/api/scores", body(p.total, base64_encode(p.replay)), "application/json",
                        "127.0.0.1", 60)
                  .status,
              200);
    const std::string kept = "/api/replays?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) + "&row=1";
    auto bytes_of = [&](const std::string& target) {
        std::string out;
        HttpAnswer a = http_get(service.port(), target);
        json j = a.json();
        if (a.status == 200 && j.is_object() && j["replay"].is_string())
            base64_decode(j["replay"].get<std::string>(), out);
        return out;
    };
    const std::string deflated = bytes_of(kept), stored = bytes_of(kept + "&form=stored");
    EXPECT_EQ(deflated, p.replay);
    EXPECT_GT(stored.size(), deflated.size());
    Replay a, b;
    std::string error;
    ASSERT_TRUE(decode_replay(deflated, a, error)) << error;
    ASSERT_TRUE(decode_replay(stored, b, error)) << error;
    EXPECT_EQ(stored, encode_replay_stored(a));
    EXPECT_EQ(encode_replay(a), encode_replay(b));
    EXPECT_EQ(b.end.total, p.total);
    EXPECT_EQ(http_get(service.port(), kept + "&form=zip").status, 400);
}

// Dailies played by hand as players play them: keys with pauses on P, digit picks and letters that
// do nothing; movement moved to other keys; fingers; and a pad through SDL's virtual controller.
// A checking service accepts every one, and the board lists them all.
TEST(ReplayService, HonestDailiesOfEveryHandAreAccepted) {
    ScratchDir dir;
    BoardService service;
    ASSERT_TRUE(service.start({"--db", dir.file("board.db"), "--rate-limit-writes", "0", "--rate-limit-reads", "0"}, false));
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlPad sdl;
    sdl.start();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);

    struct Run {
        const char* what;
        Hand hand;
        bool virtual_pad;
    } runs[] = {{"keys", Hand::Keys, false}, {"remapped", Hand::Remapped, false}, {"touch", Hand::Touch, false},
                {"pad", Hand::Pad, true}};
    int n = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        TestRig rig(40 + static_cast<uint64_t>(n));
        Game& g = rig.g();
        rig.device.date_override = utc_date(0);
        g.progress.rounds_played = 3;
        if (run.hand == Hand::Remapped) {
            for (const auto& [control, k] : {std::pair{Control::Left, Key::J}, {Control::Right, Key::L},
                                             {Control::Up, Key::I}, {Control::Down, Key::K}})
                ASSERT_TRUE(rebind(g, control, k));
        }
        auto deliver = [&] {
            SDL_GameControllerUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (auto ev = sdl.handle(e)) g.on_input(*ev);
        };
        deliver();
        PadDriver pad = virtual_pad_driver(stick, deliver);
        ReplayRecorder rec;
        std::string kept;
        rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
        g.shell.recorder = &rec;
        g.modes.daily = true;
        g.draw();
        start_round(g);
        Player player(rig, run.hand, 900 + static_cast<uint64_t>(n));
        if (run.virtual_pad) player.pad_driver = &pad;
        for (int i = 0; i < 40000 && g.progress.rounds_played == 3; ++i) {
            player.act();
            g.frame(player.elapsed());
            g.draw();
        }
        ASSERT_FALSE(kept.empty()) << "the daily was not recorded";
        char id[17];
        std::snprintf(id, sizeof id, "%016x", 0xabc0 + n);
        const json post = {{"game", "aisle-zindle-skrumble"}, {"board", "daily:" + utc_date(0)}, {"player", id},
                           {"name_code", "3-4-5"},             {"score", g.modes.result.total},
                           {"version", SKRUMBLE_VERSION},       {"replay", base64_encode(kept)}};
        HttpAnswer a = http_post(service.port(), "/api/scores", post.dump(), "application/json", "127.0.0.1", 60);
        EXPECT_EQ(a.status, 200) << a.body;
        ++n;
    }
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    HttpAnswer b = http_get(service.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" + utc_date(0) + "&limit=10");
    EXPECT_EQ(b.json()["total"], n);
}
