// Replays: the file format, recording a round and playing it back to the same round line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/replay_files.h"
#include "cli_run.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "content/frame_limits.h"
#include "sim/round/state_hash.h"
#include "content/rules_version.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"
#include "sim/record/replay_recorder.h"
#include "test_game.h"

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

InputEvent touch(InputEvent::Kind k, int idx, Vec2 p) {
    InputEvent ev;
    ev.kind = k;
    ev.index = idx;
    ev.pos = p;
    return ev;
}

// Every kind of field the format has, with values that are off its grids as well as on them.
Replay fixture() {
    Replay r;
    r.rules = RULES_VERSION;
    r.version = SKRUMBLE_VERSION;
    ReplayStart& s = r.start;
    s.save.set("progress", "chaos", ConfigValue::of_int(-41200));
    s.save.set("progress", "goals", ConfigValue::of_list({"melonboss", "doctor"}));
    s.save.set("progress", "aisle_best", ConfigValue::of_table({{"zindle", ConfigValue::of_int(9)}}));
    s.save.set("settings", "calm", ConfigValue::of_bool(true));
    s.save.set("shop", "outfit", ConfigValue::of_text("dino"));
    s.date = "2026-12-30";
    s.aisle = "produce";
    s.rng_state = 0x853c49e6748fea9bULL;
    s.view_h = 1560.0f;
    s.t = 12.345f;
    s.boil = 77;
    s.screen = "title";
    s.btn_down = "daily";
    s.joy_idx = 3;
    s.joy_p = {1.0f / 3.0f, -2.5f};
    s.hands = 2;
    s.pad_stick = {-0.25f, 1.0f};
    s.focus = "daily";
    for (int i = 0; i < 40; ++i) {
        ReplayFrame f;
        f.dt = i < 10 ? 1.0f / 60.0f : (i % 3 ? 17.0f / 1024.0f : 16.0f / 1024.0f);
        f.view_h = i < 20 ? 1560.0f : 1600.0f;
        f.moves = i > 30 ? 5 : 0;
        r.frames.push_back(f);
    }
    r.frames[0].events.push_back({false, touch(InputEvent::Kind::TouchUp, 0, {360.5f, 700.0f}), Lifecycle::Back});
    r.frames[12].events.push_back({false, touch(InputEvent::Kind::TouchMove, 3, {0.1f, 9.9e4f}), Lifecycle::Back});
    r.frames[12].events.push_back({false, touch(InputEvent::Kind::TouchMove, 3, {-20.0625f, 9.0f}), Lifecycle::Back});
    ReplayEvent key;
    key.input.kind = InputEvent::Kind::KeyDown;
    key.input.key = Key::Space;
    key.input.repeat = true;
    r.frames[25].events.push_back(key);
    ReplayEvent life;
    life.lifecycle = true;
    life.life = Lifecycle::FocusLost;
    r.frames[39].events.push_back(life);
    r.end = {38715, "1595e1dc39c0a56f", "checkout"};
    return r;
}

}  // namespace

TEST(ReplayFile, GivesBackExactlyWhatWasRecorded) {
    const Replay a = fixture();
    Replay b;
    std::string error;
    ASSERT_TRUE(decode_replay(encode_replay(a), b, error)) << error;
    EXPECT_EQ(b.version, a.version);
    EXPECT_EQ(b.start.save.get_int("progress", "chaos", 0), -41200);
    EXPECT_EQ(b.start.save.get_list("progress", "goals"), a.start.save.get_list("progress", "goals"));
    EXPECT_EQ(b.start.save.get_table("progress", "aisle_best").size(), 1u);
    EXPECT_TRUE(b.start.save.get_bool("settings", "calm", false));
    EXPECT_EQ(b.start.save.get_text("shop", "outfit", ""), "dino");
    EXPECT_FALSE(b.start.daily);
    EXPECT_EQ(b.start.date, "2026-12-30");
    EXPECT_EQ(b.start.rng_state, a.start.rng_state);
    EXPECT_EQ(b.start.t, a.start.t);
    EXPECT_EQ(b.start.boil, 77);
    EXPECT_EQ(b.start.joy_idx, 3);
    EXPECT_EQ(b.start.joy_p.x, a.start.joy_p.x);
    EXPECT_EQ(b.start.hands, 2);
    EXPECT_EQ(b.start.pad_stick.x, -0.25f);
    EXPECT_EQ(b.start.focus, "daily");
    ASSERT_EQ(b.frames.size(), a.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.frames[i].dt, a.frames[i].dt);
        EXPECT_EQ(b.frames[i].moves, a.frames[i].moves);
        EXPECT_EQ(b.frames[i].view_w, a.frames[i].view_w);
        EXPECT_EQ(b.frames[i].view_h, a.frames[i].view_h);
        ASSERT_EQ(b.frames[i].events.size(), a.frames[i].events.size());
        for (std::size_t k = 0; k < a.frames[i].events.size(); ++k) {
            const ReplayEvent& x = a.frames[i].events[k];
            const ReplayEvent& y = b.frames[i].events[k];
            EXPECT_EQ(y.lifecycle, x.lifecycle);
            EXPECT_EQ(y.life, x.life);
            EXPECT_EQ(y.input.kind, x.input.kind);
            EXPECT_EQ(y.input.index, x.input.index);
            EXPECT_EQ(y.input.pos.x, x.input.pos.x);
            EXPECT_EQ(y.input.pos.y, x.input.pos.y);
            EXPECT_EQ(y.input.key, x.input.key);
            EXPECT_EQ(y.input.repeat, x.input.repeat);
        }
    }
    EXPECT_EQ(b.end.total, 38715);
    EXPECT_EQ(b.end.setup, "1595e1dc39c0a56f");
    EXPECT_EQ(b.end.outcome, "checkout");
}

TEST(ReplayFile, RefusesOtherRulesAndDamageWithoutReadingPastTheEnd) {
    Replay other = fixture();
    other.rules = RULES_VERSION + 1;
    Replay out;
    std::string error;
    EXPECT_FALSE(decode_replay(encode_replay(other), out, error));
    EXPECT_NE(error.find("rules " + std::to_string(RULES_VERSION + 1)), std::string::npos) << error;
    EXPECT_EQ(replay_rules_of(encode_replay(other)), RULES_VERSION + 1);
    // Another build of the same rules plays it.
    other = fixture();
    other.version = "0.0.9";
    EXPECT_TRUE(decode_replay(encode_replay(other), out, error)) << error;
    EXPECT_EQ(out.version, "0.0.9");

    const std::string good = encode_replay(fixture());
    // Every cut of a good file, and every single byte of it flipped, is refused or read whole;
    // the sanitizers watch for a read out of bounds.
    for (std::size_t n = 0; n < good.size(); ++n) {
        error.clear();
        EXPECT_FALSE(decode_replay(std::string_view(good).substr(0, n), out, error)) << n;
        EXPECT_FALSE(error.empty());
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x5a);
        decode_replay(bad, out, error);
    }
    EXPECT_FALSE(decode_replay("SKRP\x07", out, error));
    EXPECT_NE(error.find("format 7"), std::string::npos) << error;
    EXPECT_FALSE(decode_replay("PK\x03\x04 not ours", out, error));
    EXPECT_EQ(error, "not a replay file");
}

// Values no honest game produces are refused before anything is played, each with a reason; the
// same replay written the one way this game writes it is read.
TEST(ReplayFile, RefusesWhatNoHonestGameWrites) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto event_of = [](InputEvent::Kind k, int idx, Vec2 p) { return ReplayEvent{false, touch(k, idx, p), Lifecycle::Back}; };
    struct Case {
        const char* what;
        std::function<void(Replay&)> change;
    } cases[] = {
        {"a zero frame time", [](Replay& r) { r.frames[3].dt = 0.0f; }},
        {"a negative frame time", [](Replay& r) { r.frames[3].dt = -3e26f; }},
        {"a frame time past the update's cap", [](Replay& r) { r.frames[3].dt = 0.0625f; }},
        {"thirty seconds", [](Replay& r) { r.frames[3].dt = 30.0f; }},
        {"an endless frame", [&](Replay& r) { r.frames[3].dt = inf; }},
        {"a NaN frame time", [&](Replay& r) { r.frames[3].dt = nan; }},
        {"a frame faster than any display", [](Replay& r) { r.frames[3].dt = 1.0f / 1000.0f; }},
        {"longer than a round can last",
         [](Replay& r) {
             r.frames.resize(40000, r.frames.back());
             for (ReplayFrame& f : r.frames) f.dt = MAX_FRAME_S;
         }},
        {"a view far too tall", [](Replay& r) { r.frames[5].view_h = 8000.0f; }},
        {"a view wide and flat", [](Replay& r) { r.frames[5].view_w = 8192.0f, r.frames[5].view_h = 16.0f; }},
        {"a view of minus infinity", [](Replay& r) { r.frames[5].view_h = -1e30f; }},
        {"a start view of no window", [](Replay& r) { r.start.view_h = 1000.0f; }},
        {"too many events in a frame",
         [&](Replay& r) { r.frames[4].events.assign(200, event_of(InputEvent::Kind::TouchMove, 1, {5, 5})); }},
        {"more presses than hands",
         [&](Replay& r) {
             for (int i = 0; i < 20; ++i) r.frames[4].events.push_back(event_of(InputEvent::Kind::TouchDown, i, {5, 5}));
         }},
        {"a touch far off the view",
         [&](Replay& r) { r.frames[4].events.push_back(event_of(InputEvent::Kind::TouchMove, 1, {3e7f, 5})); }},
        {"a touch at NaN",
         [&](Replay& r) { r.frames[4].events.push_back(event_of(InputEvent::Kind::TouchMove, 1, {nan, 5})); }},
        {"a stick pushed past its end",
         [&](Replay& r) { r.frames[4].events.push_back(event_of(InputEvent::Kind::PadStick, 0, {2.0f, 0})); }},
        {"a clock at NaN", [&](Replay& r) { r.start.t = nan; }},
        {"a negative shake", [](Replay& r) { r.start.shake = -5.0f; }},
        {"a stick index out of range", [](Replay& r) { r.start.joy_idx = 1 << 20; }},
        {"an unknown screen", [](Replay& r) { r.start.screen = "backstage"; }},
        {"a date that is none", [](Replay& r) { r.start.date = "2026-02-30"; }},
        {"a real of NaN in the save",
         [&](Replay& r) { r.start.save.set("progress", "odd", [] { ConfigValue v; v.kind = ConfigValue::Kind::Real; v.d = std::nan(""); return v; }()); }},
        {"a daily holding the player's progress", [](Replay& r) { r.start.daily = true; }},
        {"no frames at all", [](Replay& r) { r.frames.clear(); }},
    };
    Replay out;
    std::string error;
    ASSERT_TRUE(decode_replay(encode_replay(fixture()), out, error)) << error;
    for (const Case& c : cases) {
        Replay r = fixture();
        c.change(r);
        error.clear();
        EXPECT_FALSE(decode_replay(encode_replay(r), out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // The bytes themselves: stored as the web build writes it, the same replay is read; with a byte
    // after the stream, or a number written longer than it need be, it is not.
    const std::string deflated = encode_replay(fixture());
    const std::string stored = encode_replay_stored(fixture());
    EXPECT_TRUE(decode_replay(stored, out, error)) << error;
    EXPECT_FALSE(decode_replay(deflated + '\0', out, error));
    EXPECT_FALSE(decode_replay(stored + '\0', out, error));
    // The payload's first number (the save's section count) one byte longer, its length told.
    const std::size_t head = 4 + 1 + 1 + 1 + std::string(SKRUMBLE_VERSION).size();
    std::string longer = stored;
    const auto len = static_cast<uint32_t>(stored.size() - head - 5 + 1);
    for (int i = 0; i < 4; ++i) longer[head + static_cast<std::size_t>(i)] = static_cast<char>(len >> (8 * i));
    const std::size_t first = head + 5;
    ASSERT_LT(static_cast<unsigned char>(longer[first]), 0x80u);
    longer.insert(first + 1, 1, '\0');
    longer[first] = static_cast<char>(longer[first] | 0x80);
    EXPECT_FALSE(decode_replay(longer, out, error));
}

namespace {
// Taps the button whose id holds part, as a finger on its middle would; false when none is up.
bool tap(Game& g, const std::string& part) {
    for (auto it = g.input.btns.rbegin(); it != g.input.btns.rend(); ++it) {
        if (it->id.find(part) == std::string::npos) continue;
        g.on_input(touch(InputEvent::Kind::TouchDown, 0, it->r.centre()));
        g.on_input(touch(InputEvent::Kind::TouchUp, 0, it->r.centre()));
        return true;
    }
    return false;
}

// Plays a daily from the title through the entry points, script(frame index) feeding input
// before each frame, boost offers taken as they come; the replay's bytes once it finished.
template <class Script>
std::string play_daily(TestRig& rig, ReplayRecorder& rec, Script script) {
    Game& g = rig.g();
    g.progress.rounds_played = 4;
    std::string kept;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.shell.recorder = &rec;
    g.draw();
    tap(g, "daily");
    for (int i = 0; i < 20000 && g.progress.rounds_played == 4; ++i) {
        if (!g.powers.picking.empty()) tap(g, "boost:" + std::string(name_of(g.powers.picking[0])));
        script(i);
        g.frame(i % 3 ? 0.05f : 0.0625f);
        g.draw();
    }
    return kept;
}

InputEvent key(Key k) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = k;
    return ev;
}
}  // namespace

// A daily played by hand through the entry points, with keys, a drag, a pause and a resume,
// frame times that vary, and a view turned mid-round: played back on a canvas that draws nothing
// and measures text unlike the one it was recorded on, it ends the same.
TEST(ReplayPlayback, AHandPlayedDailyComesOutTheSame) {
    ScratchDir dir;
    TestRig rig(7, dir.path);
    Game& g = rig.g();
    g.settings.calm_on = true;
    ReplayRecorder rec;
    const std::string kept = play_daily(rig, rec, [&](int i) {
        if (i == 10) tap(g, "go");
        if (i == 40) rig.keys.down = {Key::Left, Key::Up};
        if (i == 200) rig.keys.down = {Key::D};
        if (i == 300) rig.keys.down.clear();
        if (i == 320) g.on_input(touch(InputEvent::Kind::TouchDown, 2, {300, 900}));
        if (i > 320 && i < 700) g.on_input(touch(InputEvent::Kind::TouchMove, 2, {300.0f + 0.37f * (i % 90), 820.0f}));
        if (i == 700) g.on_input(touch(InputEvent::Kind::TouchUp, 2, {0, 0}));
        if (i == 750) g.on_lifecycle(Lifecycle::FocusLost);
        if (i == 800) g.on_input(key(Key::Enter));
        if (i == 900) rig.keys.down = {Key::S, Key::A};
        if (i % 150 == 0) g.on_input(key(Key::Space));
        if (i == 1200) g.pf.view_h = 1500.0f;
    });
    ASSERT_EQ(g.progress.rounds_played, 5);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(g.online.lb_replay, kept);

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    ReplayPlayer p(r);
    ASSERT_TRUE(p.run());
    EXPECT_TRUE(p.matches());
    const Game& h = p.game();
    EXPECT_EQ(h.modes.result.total, g.modes.result.total);
    EXPECT_EQ(h.score.chaos, g.score.chaos);
    EXPECT_EQ(h.round.elapsed, g.round.elapsed);
    EXPECT_EQ(h.score.stats.get(Stat::Spotted), g.score.stats.get(Stat::Spotted));
    EXPECT_EQ(h.toddler.pp.x, g.toddler.pp.x);
    EXPECT_EQ(h.rng.state(), g.rng.state());
    EXPECT_EQ(setup_text(h.modes), setup_text(g.modes));
    // Of the save, only the settings a daily plays by.
    EXPECT_FALSE(r.start.save.has_section("online"));
    // And everything else the state hash covers, the screen and the generator included.
    EXPECT_EQ(p.state_hash(), state_hash(g));
}

// Other held keys play out differently and are told apart.
TEST(ReplayPlayback, ATamperedReplayDoesNotMatch) {
    TestRig rig(9);
    Game& g = rig.g();
    ReplayRecorder rec;
    const std::string kept = play_daily(rig, rec, [&](int i) {
        if (i == 5) tap(g, "go");
        if (i == 6) rig.keys.down = {Key::Left, Key::W};
        if (i == 100) rig.keys.down = {Key::Down};
        if (i == 200) rig.keys.down = {Key::Right, Key::Up};
    });
    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    Replay other = r;
    for (std::size_t i = 50; i < 100; ++i) other.frames[i].moves = 0;
    ReplayPlayer p(other);
    p.run();
    EXPECT_FALSE(p.matches() && p.game().score.chaos == g.score.chaos && p.game().toddler.pp.x == g.toddler.pp.x);
    EXPECT_NE(p.state_hash(), state_hash(g));
}

// The command line: a recorded round plays back to the identical round line; a scored daily is
// kept beside the save, the newest ten only; a file from another version is refused.
TEST(ReplayCli, RecordThenReplayPrintsTheSameRoundLine) {
    ScratchDir home;
    const std::string data = home.file("data");
    std::filesystem::create_directories(data + "/replays");
    for (int d = 1; d <= 10; ++d) spit(data + "/replays/daily-2026-11-" + (d < 10 ? "0" : "") + std::to_string(d) + ".skr", "old");
    CliResult first = run_cli("--headless --autopilot --seed 5 --fps 20 --data-dir '" + data + "' --record '" +
                                  home.file("free.skr") + "'",
                              home.path);
    ASSERT_EQ(first.status, 0);
    CliResult daily = run_cli("--headless --autopilot --seed 6 --fps 20 --mode daily --date 2026-12-30 --data-dir '" + data +
                                  "' --record '" + home.file("daily.skr") + "'",
                              home.path);
    ASSERT_EQ(daily.status, 0);
    ASSERT_FALSE(first.lines.empty());
    ASSERT_FALSE(daily.lines.empty());

    CliResult again = run_cli("--headless --replay '" + home.file("free.skr") + "'", home.path);
    EXPECT_EQ(again.status, 0);
    ASSERT_EQ(again.lines.size(), 1u);
    EXPECT_EQ(again.lines[0], first.lines.back());
    CliResult daily_again = run_cli("--headless --replay '" + home.file("daily.skr") + "'", home.path);
    EXPECT_EQ(daily_again.status, 0);
    ASSERT_EQ(daily_again.lines.size(), 1u);
    // The daily's replay holds nothing of the player's lifetime: the round is the same, the
    // totals after it are the replay's own.
    auto round_of = [](const std::string& line) {
        nlohmann::json j = nlohmann::json::parse(line);
        for (const char* k : {"badges", "outfit", "total_chaos", "stickers", "best", "stars_ever"}) j.erase(k);
        return j;
    };
    EXPECT_EQ(round_of(daily_again.lines[0]), round_of(daily.lines.back()));

    // The daily was kept beside the save as well, and the oldest of eleven went.
    EXPECT_EQ(slurp(data + "/replays/daily-2026-12-30.skr"), slurp(home.file("daily.skr")));
    EXPECT_FALSE(std::filesystem::exists(data + "/replays/daily-2026-11-01.skr"));
    EXPECT_TRUE(std::filesystem::exists(data + "/replays/daily-2026-11-02.skr"));
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(data + "/replays")) kept += e.path().extension() == ".skr";
    EXPECT_EQ(kept, 10);

    // Another rules' file: refused with status 2, and no round line.
    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(slurp(home.file("free.skr")), r, error)) << error;
    r.rules = RULES_VERSION + 1;
    spit(home.file("old.skr"), encode_replay(r));
    CliResult refused = run_cli("--headless --replay '" + home.file("old.skr") + "'", home.path);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.lines.empty());
    CliResult missing = run_cli("--headless --replay '" + home.file("nothing.skr") + "'", home.path);
    EXPECT_EQ(missing.status, 2);
}

// The scored daily's replay stays the one a post carries: a free round after it does not take its
// place, and a game started again on the same data directory has it back from the kept file.
TEST(ReplayFiles, TheScoredDailysReplayOutlivesFreeRoundsAndARestart) {
    ScratchDir dir;
    std::string kept;
    {
        TestRig rig(7, dir.path);
        Game& g = rig.g();
        ReplayRecorder rec;
        kept = play_daily(rig, rec, [&](int i) {
            if (i == 10) tap(g, "go");
        });
        ASSERT_FALSE(kept.empty());
        ReplayFiles files(dir.path, "");
        files.attach(rec);
        rig.quiet_round();
        finish_round(g);
        EXPECT_EQ(g.online.lb_replay, kept);
        EXPECT_EQ(g.online.lb_replay_date, "2026-12-30");
        save_game(g);
    }
    std::filesystem::create_directories(dir.path + "/replays");
    spit(dir.path + "/replays/daily-2026-12-30.skr", kept);
    TestRig again(7, dir.path);
    ASSERT_EQ(again.g().progress.daily_date, "2026-12-30");
    ASSERT_TRUE(again.g().online.lb_replay.empty());
    ReplayFiles(dir.path, "").restore_daily(again.g());
    EXPECT_EQ(again.g().online.lb_replay, kept);
    EXPECT_EQ(again.g().online.lb_replay_date, "2026-12-30");
}
