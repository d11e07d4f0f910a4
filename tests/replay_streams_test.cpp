// Random input on every device the game takes, fed through the game's own entry points while a
// round is recorded: encoded, decoded and played back, the round goes the same way frame by frame
// and ends on the same round line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/reports.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/shell/input.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"
#include "sim/record/replay_recorder.h"
#include "replay_hands.h"
#include "test_game.h"

namespace {
struct Stream {
    const char* name;
    Hand hand;
    bool daily;
    uint64_t seed;
};
void PrintTo(const Stream& s, std::ostream* os) { *os << s.name; }

// What one frame came to, as the live game and the replay both see it.
struct Mark {
    uint64_t rng = 0;
    float x = 0, y = 0, chaos = 0, elapsed = 0;
    Screen screen = Screen::Title;
    bool operator==(const Mark&) const = default;
};
Mark mark_of(const Game& g) {
    return {g.rng.state(), g.toddler.pp.x, g.toddler.pp.y, g.score.chaos, g.round.elapsed, g.shell.screen};
}

// The round line without what is the player's rather than the round's (the outfit worn, the
// lifetime totals), which a daily's replay does not hold.
nlohmann::json round_of(const Game& g) {
    nlohmann::json j = nlohmann::json::parse(round_report(g));
    for (const char* k : {"badges", "outfit", "total_chaos", "stickers", "best", "stars_ever", "rounds_played"}) j.erase(k);
    return j;
}

class ReplayStreams : public ::testing::TestWithParam<Stream> {};
}  // namespace

TEST_P(ReplayStreams, PlayBackFrameByFrameToTheSameRoundLine) {
    const Stream& s = GetParam();
    TestRig rig(s.seed);
    Game& g = rig.g();
    // A player with a past: rounds, badges, an outfit, a perk, Assist, and settings of all kinds.
    g.progress.rounds_played = 12;
    g.progress.total_chaos = 987654;
    g.progress.badges.earn(Badge::Daily, "2026-12-01");
    g.shop.owned.add(Outfit::Dino);
    g.shop.outfit = Outfit::Dino;
    g.shop.perk = Perk::Sticky;
    g.settings.assist_on = s.seed % 2 == 0;
    g.settings.thumb_on = s.seed % 3 == 0;
    g.settings.lefty = s.seed % 5 == 0;
    if (s.hand == Hand::Remapped || s.hand == Hand::Mixed) {
        // Movement on IJKL, the scream on 1 (which the boost offer also takes), pause on O.
        const std::pair<Control, Key> binds[] = {{Control::Left, Key::J},   {Control::Right, Key::L},
                                                 {Control::Up, Key::I},     {Control::Down, Key::K},
                                                 {Control::Scream, Key::Num1}, {Control::Brown, Key::N},
                                                 {Control::Pause, Key::O}};
        for (const auto& [control, k] : binds) ASSERT_TRUE(rebind(g, control, k)) << control;
    }
    ReplayRecorder rec;
    std::string kept;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.shell.recorder = &rec;
    g.modes.daily = s.daily;
    g.draw();
    start_round(g);
    Player player(rig, s.hand, s.seed * 7919);
    std::vector<Mark> live;
    const int before = g.progress.rounds_played;
    for (int i = 0; i < 40000 && g.progress.rounds_played == before; ++i) {
        player.act();
        g.frame(player.elapsed());
        g.draw();
        live.push_back(mark_of(g));
    }
    ASSERT_EQ(g.progress.rounds_played, before + 1) << "the round did not finish";
    ASSERT_FALSE(kept.empty()) << "the round was not recorded";

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    ASSERT_EQ(r.frames.size(), live.size());
    ReplayPlayer p(r);
    for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_TRUE(p.step());
        ASSERT_EQ(mark_of(p.game()), live[i]) << "frame " << i << " of " << live.size();
    }
    ASSERT_TRUE(p.finished());
    EXPECT_TRUE(p.matches());
    EXPECT_EQ(round_of(p.game()), round_of(g));
}

INSTANTIATE_TEST_SUITE_P(Hands, ReplayStreams,
                         ::testing::Values(Stream{"keys", Hand::Keys, true, 11}, Stream{"remapped", Hand::Remapped, true, 12},
                                           Stream{"mouse", Hand::Mouse, false, 13}, Stream{"touch", Hand::Touch, true, 14},
                                           Stream{"pad", Hand::Pad, true, 15}, Stream{"mixed", Hand::Mixed, true, 16},
                                           Stream{"mixed_free", Hand::Mixed, false, 17}),
                         [](const auto& info) { return std::string(info.param.name); });
