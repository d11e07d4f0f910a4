// The game speed: a free round's clock runs at the chosen speed, a fair one at full speed, and a
// replay of a slowed round plays back the same.
#include <gtest/gtest.h>

#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/progress/settings.h"
#include "sim/round/round.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"
#include "sim/record/replay_recorder.h"
#include "test_game.h"

namespace {
// The round's clock after two seconds of frames on the play screen, in that mode at that step.
float clock_after_two_seconds(const std::string& mode, int speed) {
    TestRig rig(3);
    Game& g = rig.g();
    g.settings.speed = speed;
    g.progress.rounds_played = 5;
    start_round_in(g, mode);
    for (int i = 0; i < 40 && g.shell.screen == Screen::Play; ++i) g.frame(0.05f);
    EXPECT_EQ(g.shell.screen, Screen::Play);
    return g.round.elapsed;
}

}  // namespace

TEST(GameSpeed, AFreeRoundRunsAtTheChosenSpeedTheDailyAndPartyAtFull) {
    struct Case {
        const char* mode;
        int speed;
        float clock;
    };
    const Case cases[] = {
        {"free", 2, 2.0f},   {"free", 1, 1.7f},  {"free", 0, 1.4f},
        {"daily", 0, 2.0f},  {"party", 0, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " at step " + std::to_string(c.speed));
        EXPECT_NEAR(clock_after_two_seconds(c.mode, c.speed), c.clock, 1e-3f);
    }
    TestRig rig;
    rig.g().settings.speed = 0;
    rig.g().modes.daily = true;
    EXPECT_FLOAT_EQ(speed_in_play(rig.g()), 1.0f);
    EXPECT_EQ(rig.g().settings.speed, 0) << "the player's choice stays put";
}

// A free round at 70 %: the replay's start holds the speed and plays back to the round's line;
// the same input at full speed comes out otherwise.
TEST(GameSpeed, ASlowedRoundReplaysToItsRoundLine) {
    ScratchDir dir;
    TestRig rig(11, dir.path);
    Game& g = rig.g();
    g.settings.speed = 0;
    g.progress.rounds_played = 4;
    std::string kept;
    ReplayRecorder rec;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.shell.recorder = &rec;
    start_round(g);
    g.frame(0.05f);
    g.draw();
    ASSERT_TRUE(tap_button(g, "go"));
    int frames = 0;
    for (; frames < 30000 && g.progress.rounds_played == 4; ++frames) {
        if (!g.powers.picking.empty()) tap_button(g, "boost:" + std::string(name_of(g.powers.picking[0])));
        if (frames % 120 == 0) rig.keys.down = {frames % 240 ? Key::Left : Key::Up};
        if (frames % 120 == 60) rig.keys.down.clear();
        g.frame(0.05f);
        g.draw();
    }
    ASSERT_EQ(g.progress.rounds_played, 5);
    ASSERT_FALSE(kept.empty());
    // A checkout at 70 % takes longer than the round's length in frames' time.
    if (g.modes.result.outcome == Outcome::Checkout) {
        EXPECT_GT(static_cast<float>(frames) * 0.05f, round_len(g.modes) / 0.7f - 1.0f);
    }

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    ReplayPlayer p(r);
    ASSERT_TRUE(p.run());
    EXPECT_TRUE(p.matches());
    EXPECT_FLOAT_EQ(p.game().round.speed, 0.7f);
    EXPECT_EQ(p.game().modes.result.total, g.modes.result.total);
    EXPECT_EQ(p.game().rng.state(), g.rng.state());

    Replay full = r;
    full.start.save.set("access", "speed", ConfigValue::of_int(2));
    ReplayPlayer q(full);
    q.run();
    EXPECT_NE(q.game().rng.state(), g.rng.state()) << "the speed changes the round, so the start must hold it";
}
