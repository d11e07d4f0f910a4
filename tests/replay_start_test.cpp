// The start record: every field the round starts from survives capture, the file and restore;
// a daily's holds nothing of the player beyond the settings it plays by.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/rules_version.h"
#include "sim/progress/progress.h"
#include "sim/shell/input.h"
#include "sim/record/memory_config_store.h"
#include "sim/record/replay_codec.h"
#include "sim/record/replay_recorder.h"
#include "sim/record/replay_start_fields.h"
#include "test_game.h"

namespace {
// The game as the recorder found it, through the file, restored onto a game of its own.
struct RoundTrip {
    MemoryConfigStore store;
    NullCanvas canvas;
    std::unique_ptr<Game> game;
    Replay decoded;
    std::string error;
    bool ok = false;

    RoundTrip(const Game& from, const std::function<void(Game&)>& before_restore) {
        Replay r;
        r.rules = RULES_VERSION;
        r.version = SKRUMBLE_VERSION;
        each_start_field([&](const char*, const auto& field) { field.capture(from, r.start); });
        r.frames.resize(3);
        r.frames[0].dt = r.frames[1].dt = r.frames[2].dt = 1.0f / 60.0f;
        ok = decode_replay(encode_replay(r), decoded, error);
        Platform pf;
        pf.canvas = &canvas;
        pf.config = &store;
        game = std::make_unique<Game>(pf);
        before_restore(*game);
        each_start_field([&](const char*, const auto& field) { field.restore(decoded.start, *game); });
    }
};

struct FieldCase {
    const char* field;
    std::function<void(Game&)> change;  // on the recorded game
    std::function<bool(const Game&, const Replay&)> kept;
    std::function<void(Game&)> before_restore = [](Game&) {};
};
}  // namespace

// Each field changed alone comes back changed: a field dropped from the declaration, or copied
// on one side only, fails its row. Every declared field has a row.
TEST(ReplayStart, EachFieldSurvivesCaptureTheFileAndRestore) {
    const FieldCase cases[] = {
        {"save", [](Game& g) { g.progress.total_chaos = 4242; },
         [](const Game& g, const Replay&) { return g.progress.total_chaos == 4242; }},
        {"daily", [](Game& g) { g.modes.daily = true; }, [](const Game& g, const Replay&) { return g.modes.daily; }},
        // The replay's device answers with it (ReplayDevice).
        {"date", [](Game& g) { static_cast<HeadlessDevice*>(g.pf.device)->date_override = "2027-01-02"; },
         [](const Game&, const Replay& r) { return r.start.date == "2027-01-02"; }},
        {"aisle", [](Game& g) { g.round.aisle = Aisle::Frozen; },
         [](const Game& g, const Replay&) { return g.round.aisle == Aisle::Frozen; }},
        {"perk", [](Game& g) { g.shop.perk = Perk::Lungs; },
         [](const Game& g, const Replay&) { return g.shop.perk == Perk::Lungs; }},
        {"rng", [](Game& g) { g.rng.reseed(99); },
         [](const Game& g, const Replay&) {
             Rng want;
             want.reseed(99);
             return g.rng.state() == want.state();
         }},
        // The width has one value a replay may hold; restored over another, it is that one.
        {"view_w", [](Game&) {}, [](const Game& g, const Replay&) { return g.pf.view_w == 720.0f && g.shell.vw == 720.0f; },
         [](Game& g) { g.pf.view_w = g.shell.vw = 1.0f; }},
        {"view_h", [](Game& g) { g.pf.view_h = 1600.0f; },
         [](const Game& g, const Replay&) { return g.pf.view_h == 1600.0f && g.shell.vh == 1600.0f; }},
        {"t", [](Game& g) { g.shell.t = 77.25f; }, [](const Game& g, const Replay&) { return g.shell.t == 77.25f; }},
        {"boil_t", [](Game& g) { g.shell.boil_t = 0.07f; },
         [](const Game& g, const Replay&) { return g.shell.boil_t == 0.07f; }},
        {"boil", [](Game&) { crude::boil = 31; }, [](const Game&, const Replay&) { return crude::boil == 31; },
         [](Game&) { crude::boil = 0; }},
        {"share_t", [](Game& g) { g.shell.share_t = 1.5f; },
         [](const Game& g, const Replay&) { return g.shell.share_t == 1.5f; }},
        {"shake", [](Game& g) { g.shell.shake = 12.5f; }, [](const Game& g, const Replay&) { return g.shell.shake == 12.5f; }},
        {"screen", [](Game& g) { g.shell.screen = Screen::Results; },
         [](const Game& g, const Replay&) { return g.shell.screen == Screen::Results; }},
        {"btn_down", [](Game& g) { g.input.btn_down = "again"; },
         [](const Game& g, const Replay&) { return g.input.btn_down == "again"; }},
        {"btn_t", [](Game& g) { g.input.btn_t = 0.125f; }, [](const Game& g, const Replay&) { return g.input.btn_t == 0.125f; }},
        {"joy_idx", [](Game& g) { g.input.joy_idx = 3; }, [](const Game& g, const Replay&) { return g.input.joy_idx == 3; }},
        {"joy_o", [](Game& g) { g.input.joy_o = {10.5f, 20.25f}; },
         [](const Game& g, const Replay&) { return g.input.joy_o.x == 10.5f && g.input.joy_o.y == 20.25f; }},
        {"joy_p", [](Game& g) { g.input.joy_p = {-3.0f, 900.0f}; },
         [](const Game& g, const Replay&) { return g.input.joy_p.x == -3.0f && g.input.joy_p.y == 900.0f; }},
        {"hands", [](Game& g) { g.input.hands = Hands::Pad; },
         [](const Game& g, const Replay&) { return g.input.hands == Hands::Pad; }},
        {"pad_stick", [](Game& g) { g.input.pad_stick = {0.5f, -0.75f}; },
         [](const Game& g, const Replay&) { return g.input.pad_stick.x == 0.5f && g.input.pad_stick.y == -0.75f; }},
        {"pad_dpad", [](Game& g) { g.input.pad_dpad = 1u << static_cast<unsigned>(PadButton::Left); },
         [](const Game& g, const Replay&) { return g.input.pad_dpad == 1u << static_cast<unsigned>(PadButton::Left); }},
        {"focus", [](Game& g) { g.input.focus = "daily"; },
         [](const Game& g, const Replay&) { return g.input.focus == "daily"; }},
        {"focus_shown", [](Game& g) { g.input.focus_shown = true; }, [](const Game& g, const Replay&) { return g.input.focus_shown; }},
        {"shift_held", [](Game& g) { g.input.shift_held = true; }, [](const Game& g, const Replay&) { return g.input.shift_held; }},
    };
    std::set<std::string> declared, tried;
    each_start_field([&](const char* name, const auto&) { declared.insert(name); });
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        tried.insert(c.field);
        TestRig rig;
        crude::boil = 0;
        c.change(rig.g());
        RoundTrip trip(rig.g(), c.before_restore);
        ASSERT_TRUE(trip.ok) << trip.error;
        EXPECT_TRUE(c.kept(*trip.game, trip.decoded));
    }
    crude::boil = 0;
    EXPECT_EQ(tried, declared);
}

// A kept daily tells nobody about its player: no badges or their dates, no lifetime totals, no
// owned items or outfit, no perk, no Assist, no key bindings, no identity. The settings it plays
// by come along; a reader refuses a daily that holds more.
TEST(ReplayStart, AKeptDailyHoldsNothingOfThePlayerButTheSettingsItPlaysBy) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 40;
    g.progress.total_chaos = 1234567;
    g.progress.badges.earn(Badge::Daily, "2026-11-02");
    g.shop.owned.add(Outfit::Dino);
    g.shop.owned.add(Perk::Lungs);
    g.shop.outfit = Outfit::Dino;
    g.shop.perk = Perk::Lungs;
    g.settings.assist_on = true;
    g.settings.calm_on = true;
    g.settings.big_text = true;
    g.online.lb_player = "00c0ffee00c0ffee";
    ASSERT_TRUE(rebind(g, Control::Up, Key::I));
    g.modes.daily = true;
    ReplayRecorder rec;
    g.shell.recorder = &rec;
    start_round(g);
    g.frame(1.0f / 60.0f);
    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(rec.finish(g), r, error)) << error;
    // Searched unpacked, as the web build stores it.
    const std::string bytes = encode_replay_stored(r);
    const Config& save = r.start.save;
    for (const char* section : {"badges", "shop", "online", "controls", "daily"})
        EXPECT_FALSE(save.has_section(section)) << section;
    // Of the access settings only the one that changes what a release does in the round.
    for (const auto& [name, keys] : save.sections()) {
        if (name != "access") continue;
        for (const auto& [k, v] : keys) EXPECT_EQ(k, "brown_tap");
    }
    EXPECT_EQ(save.get_int("progress", "rounds", -1), 3);
    EXPECT_FALSE(save.find("progress", "chaos"));
    EXPECT_TRUE(save.get_bool("settings", "calm", false));
    EXPECT_FALSE(save.find("settings", "big_text"));
    EXPECT_TRUE(r.start.perk.empty());
    for (const char* secret : {"2026-11-02", "dino", "lungs", "00c0ffee", "1234567"})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;

    // Handed more than that, a reader refuses it.
    const Replay captured = r;
    Replay more = captured;
    more.start.save.set("badges", "earned", ConfigValue::of_table({{"daily", ConfigValue::of_text("2026-11-02")}}));
    EXPECT_FALSE(decode_replay(encode_replay(more), r, error));
    more = captured;
    more.start.perk = "lungs";
    EXPECT_FALSE(decode_replay(encode_replay(more), r, error));
}

// A record from a build with a perk this one lacks plays its round with none.
TEST(ReplayStart, APerkThisBuildLacksRestoresAsNone) {
    TestRig rig;
    Game& g = rig.g();
    g.shop.perk = Perk::Lungs;
    ReplayStart s;
    s.perk = "sprinter";
    each_start_field([&](const char* name, const auto& field) {
        if (std::string(name) == "perk") field.restore(s, g);
    });
    EXPECT_EQ(g.shop.perk, std::nullopt);
}
