// Assist, the busted results' line and the offer of Assist after a run of busts.
#include <gtest/gtest.h>

#include <functional>

#include "content/assist_rules.h"
#include "content/bust_lines.h"
#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "mum_scene.h"
#include "recording_canvas.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"
#include "sim/record/replay_recorder.h"

namespace {
// How long Mum's warning lasts in a round of that mode, with Assist on or off.
float warning_in(const std::string& mode, bool assist) {
    TestRig rig(3);
    Game& g = rig.g();
    g.settings.assist_on = assist;
    g.progress.rounds_played = 5;
    start_round_in(g, mode);
    g.mum_watch.suspicion = 0.0f;
    mum_looks_up(g, g.mum.p);
    return g.mum.timer;
}

// Busts the toddler in a fresh look: one count short of the limit, seen until she busts.
std::string bust_line_for(const std::function<void(MumScene&)>& doing) {
    MumScene m;
    m.g.mum_watch.strikes = max_strikes(m.g.modes) - 1;
    doing(m);
    for (int i = 0; i < 20 && m.g.round.end_t <= 0.0f; ++i) m.steps(1);
    EXPECT_EQ(m.g.round.outcome, Outcome::Busted);
    finish_round(m.g);
    return m.g.modes.result.gave_away;
}
}  // namespace

TEST(Assist, LengthensTheWarningInFreeRoundsOnlyNeverInDailyOrParty) {
    const float plain = warning_in("free", false);
    EXPECT_FLOAT_EQ(warning_in("free", true), plain * ASSIST_WARN);
    for (const char* fair : {"daily", "party"}) {
        SCOPED_TRACE(fair);
        EXPECT_FLOAT_EQ(warning_in(fair, true), warning_in(fair, false)) << "boards stay fair";
    }
    TestRig rig;
    rig.g().settings.assist_on = true;
    rig.g().modes.daily = true;
    EXPECT_FALSE(assist_in_play(rig.g()));
    EXPECT_TRUE(rig.g().settings.assist_on) << "the player's choice stays put";
}

TEST(Assist, TheBustedResultsSayWhatGaveTheToddlerAway) {
    struct Case {
        const char* what;
        std::function<void(MumScene&)> doing;
        BustReason reason;
    };
    const Case cases[] = {
        {"waddling", [](MumScene& m) { m.wriggle(); }, BustReason::Moved},
        {"pushing",
         [](MumScene& m) {
             m.freeze();
             m.g.toddler.pushing = true;
         },
         BustReason::Pushed},
        {"chewing",
         [](MumScene& m) {
             m.freeze();
             m.g.toddler.chew_t = 5.0f;
         },
         BustReason::Chewed},
        {"clenching",
         [](MumScene& m) {
             m.freeze();
             m.g.toddler.brown_hold = 0.2f;
         },
         BustReason::Clenched},
        // Hunting, being seen at all counts; who sent her decides the line.
        {"told on",
         [](MumScene& m) {
             m.freeze();
             noise(m.g, m.g.toddler.pp, 10.0f);
             m.g.mum_watch.alarm_by_tattle = true;
             m.g.mum.state = MumState::Hunt;
             m.g.mum.timer = 4.0f;
         },
         BustReason::Tattle},
        {"heard",
         [](MumScene& m) {
             m.freeze();
             m.g.mum_watch.alarm_by_tattle = true;
             noise(m.g, m.g.toddler.pp, 10.0f);
             m.g.mum.state = MumState::Hunt;
             m.g.mum.timer = 4.0f;
         },
         BustReason::Noise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = bust_line_for(c.doing);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line, bust_line(c.reason));
    }
    // A checkout has no such line.
    TestRig rig;
    Game& g = rig.quiet_round();
    end_round(g, Outcome::Checkout);
    finish_round(g);
    EXPECT_TRUE(g.modes.result.gave_away.empty());
}

TEST(Assist, OfferedAfterThreeBustsInARowUntilItIsOn) {
    TestRig rig;
    Game& g = rig.g();
    RecordingCanvas cv;
    g.pf.canvas = &cv;
    auto round = [&](Outcome outcome) {
        g.progress.rounds_played = std::max(g.progress.rounds_played, 5);
        start_round(g);
        g.shell.screen = Screen::Play;
        end_round(g, outcome);
        finish_round(g);
        return g.modes.result.assist_offer;
    };
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Checkout)) << "a checkout starts the run again";
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_TRUE(round(Outcome::Busted));
    cv.clear();
    g.draw();
    ASSERT_EQ(g.shell.screen, Screen::Results);
    EXPECT_NE(cv.find(std::string(ASSIST_OFFER)), nullptr);
    // The offer is a button: one tap opens the settings with the ring on Assist, its row in view.
    const ButtonHit* offer = nullptr;
    for (const ButtonHit& h : g.input.btns)
        if (h.id == "assist_offer") offer = &h;
    ASSERT_NE(offer, nullptr);
    InputEvent tap;
    tap.kind = InputEvent::Kind::TouchDown;
    tap.pos = offer->r.centre();
    g.on_input(tap);
    ASSERT_EQ(g.shell.screen, Screen::Settings);
    g.draw();
    ASSERT_NE(focused(g), nullptr);
    EXPECT_EQ(focused(g)->id, "assist");
    EXPECT_TRUE(g.input.focus_shown);
    EXPECT_GE(focused(g)->r.y, 0.0f);
    EXPECT_LE(focused(g)->r.bottom(), g.shell.vh);
    EXPECT_TRUE(round(Outcome::Busted)) << "and goes on offering while the busts go on";
    g.settings.assist_on = true;
    EXPECT_FALSE(round(Outcome::Busted)) << "no need once it is on";
    g.settings.assist_on = false;
    g.modes.daily = true;
    EXPECT_FALSE(round(Outcome::Busted)) << "not on a daily's results, where it would not apply";
    g.modes.daily = false;
    EXPECT_FALSE(round(Outcome::Checkout));
    EXPECT_EQ(g.modes.busts_in_row, 0);
}

// A free round played with Assist: its replay's start holds Assist, and plays back the same;
// without Assist in the start the same input comes out otherwise.
TEST(Assist, ARecordedRoundWithAssistReplaysTheSame) {
    ScratchDir dir;
    TestRig rig(11, dir.path);
    Game& g = rig.g();
    g.settings.assist_on = true;
    g.progress.rounds_played = 4;
    std::string kept;
    ReplayRecorder rec;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.shell.recorder = &rec;
    start_round(g);
    // A frame and its draw, as the platform runs them, before the finger lands.
    g.frame(0.05f);
    g.draw();
    ASSERT_TRUE(tap_button(g, "go"));
    ASSERT_EQ(g.shell.screen, Screen::Play);
    for (int i = 0; i < 20000 && g.progress.rounds_played == 4; ++i) {
        // Boosts picked with a finger, so the replay holds the pick.
        if (!g.powers.picking.empty()) tap_button(g, "boost:" + std::string(name_of(g.powers.picking[0])));
        if (i % 120 == 0) rig.keys.down = {i % 240 ? Key::Left : Key::Up};
        if (i % 120 == 60) rig.keys.down.clear();
        g.frame(0.05f);
        g.draw();
    }
    ASSERT_EQ(g.progress.rounds_played, 5);
    ASSERT_FALSE(kept.empty());

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    EXPECT_TRUE(r.start.save.get_bool("access", "assist", false));
    ReplayPlayer p(r);
    ASSERT_TRUE(p.run());
    EXPECT_TRUE(p.matches());
    EXPECT_TRUE(assist_in_play(p.game()));
    EXPECT_EQ(p.game().score.chaos, g.score.chaos);
    EXPECT_EQ(p.game().rng.state(), g.rng.state());

    Replay plain = r;
    plain.start.save.set("access", "assist", ConfigValue::of_bool(false));
    ReplayPlayer q(plain);
    q.run();
    EXPECT_NE(q.game().rng.state(), g.rng.state()) << "Assist changes the round, so the start must hold it";
}

namespace {
// What a play frame draws with Assist on, in a free round or a daily.
struct AssistView {
    TestRig rig;
    RecordingCanvas cv;
    Game& g;
    explicit AssistView(bool daily) : g(rig.quiet_round()) {
        g.pf.canvas = &cv;
        g.settings.assist_on = true;
        g.modes.daily = daily;
    }
    void draw() {
        cv.clear();
        g.draw();
    }
    // Whether Mum's cone is drawn in the look's red rather than the warning's amber.
    bool look_cone() const {
        for (const RecordingCanvas::Poly& p : cv.polys)
            if (p.col.r > 0.99f && p.col.g < 0.3f && p.col.a > 0.3f && p.col.a < 0.34f) return true;
        return false;
    }
};
}  // namespace

TEST(Assist, MarksChewingAndShowsTheLooksConeJustBeforeSheLooks) {
    for (bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "free");
        AssistView v(daily);
        v.g.toddler.chew_t = 1.0f;
        v.draw();
        EXPECT_EQ(v.cv.find(std::string(ASSIST_CHEWING)) != nullptr, !daily);
        v.g.toddler.chew_t = 0.0f;
        v.draw();
        EXPECT_EQ(v.cv.find(std::string(ASSIST_CHEWING)), nullptr);

        v.g.mum.state = MumState::Warn;
        v.g.mum.timer = ASSIST_CONE_LEAD + 0.2f;
        v.draw();
        EXPECT_FALSE(v.look_cone()) << "still the warning's amber";
        v.g.mum.timer = ASSIST_CONE_LEAD * 0.5f;
        v.draw();
        EXPECT_EQ(v.look_cone(), !daily);
    }
}
