// A seeded game must play out the same every time: the same seed and the same input give
// the same round, down to the last bit of every float. The pinned values hold for our CI
// toolchain (the maths library decides the last bits of sin and exp).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/fnv.h"
#include "cli_run.h"
#include "sim/round/state_hash.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
// A free round played from the keyboard: a fixed walk around the store with screams and
// a held Code Brown, one frame at a time through the frame update, as the platform drives it.
struct Played {
    uint64_t hash;
    Screen screen;
    int knocked;
};

Played scripted_round(uint64_t seed, const std::string& aisle, int frames) {
    TestRig rig(seed);
    Game& g = rig.free_round(aisle);
    auto key = [&](Key k, bool down) {
        InputEvent ev;
        ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        ev.key = k;
        if (down) rig.keys.down.insert(k);
        else rig.keys.down.erase(k);
        g.on_input(ev);
    };
    key(Key::Enter, true);
    key(Key::Enter, false);
    const std::vector<std::vector<Key>> walk = {
        {Key::Up},   {Key::Up, Key::Right}, {Key::Right}, {Key::Up},   {Key::Left},
        {},          {Key::Down},           {Key::Left},  {Key::Up},   {Key::Down, Key::Right},
        {Key::Right}, {Key::Up, Key::Left}, {},           {Key::Down}, {Key::Up},
    };
    std::size_t leg = walk.size();
    for (int f = 0; f < frames; ++f) {
        if (f % 75 == 0) {
            if (leg < walk.size())
                for (Key k : walk[leg]) key(k, false);
            leg = (f / 75) % walk.size();
            for (Key k : walk[leg]) key(k, true);
        }
        if (f % 420 == 200) {
            key(Key::Space, true);
            key(Key::Space, false);
        }
        if (f % 1800 == 1500) key(Key::B, true);
        if (f % 1800 == 1620) key(Key::B, false);
        // A boost offer waits for a tap: take the first card.
        if (!g.powers.picking.empty()) activate(g, "boost:" + std::string(name_of(g.powers.picking.front())));
        g.frame(1.0f / 60.0f);
        // A round that ends early stays ended: the walk's keys must not start another.
        if (g.shell.screen == Screen::Results) break;
    }
    return {state_hash(g), g.shell.screen, g.score.stats.get(Stat::Knocked)};
}
}  // namespace

TEST(Determinism, SameSeedSameRound) {
    // Past the end of a 150 s round, so the ending and the results are part of it.
    const int frames = 60 * 155;
    const Played a = scripted_round(11, "zindle", frames);
    // The walk really plays: items came down and the round ran to its end.
    EXPECT_GT(a.knocked, 20);
    EXPECT_EQ(a.screen, Screen::Results);
    EXPECT_EQ(a.hash, scripted_round(11, "zindle", frames).hash);
    // Pinned on our CI toolchain: a change here means the round plays differently (a draw
    // more or less, a new order of steps). Re-pin only when that change is meant.
    EXPECT_EQ(a.hash, 7747024299756892728ULL);
    EXPECT_NE(a.hash, scripted_round(12, "zindle", frames).hash);
    // Frozen Foods adds fog, ice and the freezer hiding spots to the draws.
    EXPECT_EQ(scripted_round(5, "frozen", 3600).hash, scripted_round(5, "frozen", 3600).hash);
}

TEST(Determinism, DumpedStoreIsPinned) {
    // The store of a seeded round, as --dump-store prints it: shelves, sections with their
    // slots, and every item's kind and salt. A change here changes every seeded store.
    ScratchDir dir;
    CliResult r = run_cli("--dump-store --seed 7 --aisle frozen --data-dir '" + dir.path + "'", dir.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    auto j = nlohmann::json::parse(r.lines[0]);
    Fnv h;
    for (const char* list : {"shelves", "solids"})
        for (const auto& rect : j[list])
            for (const auto& x : rect) h.bits(x.get<float>());
    for (const auto& d : j["displays"])
        for (const auto& x : d["r"]) h.bits(x.get<float>());
    for (const auto& [id, slots] : j["sections"].items()) {
        h.s(id);
        for (const auto& slot : slots) {
            h.s(slot["kind"].get<std::string>());
            h.bits(slot["p"][0].get<float>());
            h.bits(slot["p"][1].get<float>());
        }
    }
    for (const auto& it : j["items"]) {
        h.s(it["kind"].get<std::string>());
        h.i(it["salt"].get<int>());
    }
    EXPECT_EQ(j["sections"].size(), 28u);
    EXPECT_EQ(j["items"].size(), 234u);
    EXPECT_EQ(h.h, 4814332323083977451ULL);
}

TEST(Determinism, DailyStoreIsPinned) {
    // Every player in the world builds this store on that date, whatever the seed or the
    // data directory; its fingerprint must never move between builds or machines.
    ScratchDir dir;
    CliResult r = run_cli("--dump-store --mode daily --date 2026-12-03 --seed 5 --data-dir '" + dir.path + "'", dir.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    auto j = nlohmann::json::parse(r.lines[0]);
    EXPECT_EQ(j["aisle"], "produce");
    EXPECT_EQ(j["twist"], "bananas");
    EXPECT_EQ(j["setup"], "128dad7c2b16fcfd");
}
