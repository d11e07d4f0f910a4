// Assist, the busted results' line and the offer of Assist after a run of busts.
#include <gtest/gtest.h>

#include <functional>

#include "content/assist_rules.h"
#include "content/bust_lines.h"
#include "mum_scene.h"
#include "recording_canvas.h"
#include "replay/replay_codec.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"

namespace {
// How long Mum's warning lasts in a round of that mode, with Assist on or off.
float warning_in(const std::string& mode, bool assist) {
    TestRig rig(3);
    Game& g = rig.g();
    g.assist_on = assist;
    g.rounds_played = 5;
    if (mode == "daily") g.start_daily();
    if (mode == "party") {
        g.start_party(2);
        g.start_round();
    }
    if (mode == "free") g.start_round();
    g.screen = Screen::Play;
    g.suspicion = 0.0f;
    g.mum_looks_up(g.mum.p);
    return g.mum.timer;
}

// Taps the last drawn button with that id as a finger on its middle would; false when none is up.
bool tap(Game& g, const std::string& id) {
    for (auto it = g.btns.rbegin(); it != g.btns.rend(); ++it) {
        if (it->id != id) continue;
        InputEvent ev;
        ev.pos = it->r.centre();
        ev.kind = InputEvent::Kind::TouchDown;
        g.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g.on_input(ev);
        return true;
    }
    return false;
}

// Busts the toddler in a fresh look: one count short of the limit, seen until she busts.
std::string bust_line_for(const std::function<void(MumScene&)>& doing) {
    MumScene m;
    m.g.strikes = m.g.max_strikes() - 1;
    doing(m);
    for (int i = 0; i < 20 && m.g.end_t <= 0.0f; ++i) m.steps(1);
    EXPECT_EQ(m.g.outcome, Outcome::Busted);
    m.g.finish_round();
    return m.g.result.gave_away;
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
    rig.g().assist_on = true;
    rig.g().daily = true;
    EXPECT_FALSE(rig.g().assist_in_play());
    EXPECT_TRUE(rig.g().assist_on) << "the player's choice stays put";
}

TEST(Assist, TheBustedResultsSayWhatGaveTheToddlerAway) {
    struct Case {
        const char* what;
        std::function<void(MumScene&)> doing;
        BustReason reason;
    };
    const Case cases[] = {
        {"waddling", [](MumScene& m) { m.wriggle(); }, BustReason::Moved},
        {"pushing", [](MumScene& m) { m.freeze(); m.g.pushing = true; }, BustReason::Pushed},
        {"chewing", [](MumScene& m) { m.freeze(); m.g.chew_t = 5.0f; }, BustReason::Chewed},
        {"clenching", [](MumScene& m) { m.freeze(); m.g.brown_hold = 0.2f; }, BustReason::Clenched},
        // Hunting, being seen at all counts; who sent her decides the line.
        {"told on",
         [](MumScene& m) {
             m.freeze();
             m.g.noise(m.g.pp, 10.0f);
             m.g.alarm_by_tattle = true;
             m.g.mum.state = MumState::Hunt;
             m.g.mum.timer = 4.0f;
         },
         BustReason::Tattle},
        {"heard",
         [](MumScene& m) {
             m.freeze();
             m.g.alarm_by_tattle = true;
             m.g.noise(m.g.pp, 10.0f);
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
    g.end_round(Outcome::Checkout);
    g.finish_round();
    EXPECT_TRUE(g.result.gave_away.empty());
}

TEST(Assist, OfferedAfterThreeBustsInARowUntilItIsOn) {
    TestRig rig;
    Game& g = rig.g();
    RecordingCanvas cv;
    g.pf.canvas = &cv;
    auto round = [&](Outcome outcome) {
        g.rounds_played = std::max(g.rounds_played, 5);
        g.start_round();
        g.screen = Screen::Play;
        g.end_round(outcome);
        g.finish_round();
        return g.result.assist_offer;
    };
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Checkout)) << "a checkout starts the run again";
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_FALSE(round(Outcome::Busted));
    EXPECT_TRUE(round(Outcome::Busted));
    cv.clear();
    g.draw();
    ASSERT_EQ(g.screen, Screen::Results);
    EXPECT_NE(cv.find(std::string(ASSIST_OFFER)), nullptr);
    EXPECT_TRUE(round(Outcome::Busted)) << "and goes on offering while the busts go on";
    g.assist_on = true;
    EXPECT_FALSE(round(Outcome::Busted)) << "no need once it is on";
    g.assist_on = false;
    g.daily = true;
    EXPECT_FALSE(round(Outcome::Busted)) << "not on a daily's results, where it would not apply";
    g.daily = false;
    EXPECT_FALSE(round(Outcome::Checkout));
    EXPECT_EQ(g.busts_in_row, 0);
}

// A free round played with Assist: its replay's start holds Assist, and plays back the same;
// without Assist in the start the same input comes out otherwise.
TEST(Assist, ARecordedRoundWithAssistReplaysTheSame) {
    ScratchDir dir;
    TestRig rig(11, dir.path);
    Game& g = rig.g();
    g.assist_on = true;
    g.rounds_played = 4;
    std::string kept;
    ReplayRecorder rec;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.recorder = &rec;
    g.start_round();
    // A frame and its draw, as the platform runs them, before the finger lands.
    g.frame(0.05f);
    g.draw();
    ASSERT_TRUE(tap(g, "go"));
    ASSERT_EQ(g.screen, Screen::Play);
    for (int i = 0; i < 20000 && g.rounds_played == 4; ++i) {
        // Boosts picked with a finger, so the replay holds the pick.
        if (!g.picking.empty()) tap(g, "boost:" + std::string(name_of(g.picking[0])));
        if (i % 120 == 0) rig.keys.down = {i % 240 ? Key::Left : Key::Up};
        if (i % 120 == 60) rig.keys.down.clear();
        g.frame(0.05f);
        g.draw();
    }
    ASSERT_EQ(g.rounds_played, 5);
    ASSERT_FALSE(kept.empty());

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    EXPECT_TRUE(r.start.save.get_bool("access", "assist", false));
    ReplayPlayer p(r);
    ASSERT_TRUE(p.run());
    EXPECT_TRUE(p.matches());
    EXPECT_TRUE(p.game().assist_in_play());
    EXPECT_EQ(p.game().chaos, g.chaos);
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
        g.assist_on = true;
        g.daily = daily;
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
        v.g.chew_t = 1.0f;
        v.draw();
        EXPECT_EQ(v.cv.find(std::string(ASSIST_CHEWING)) != nullptr, !daily);
        v.g.chew_t = 0.0f;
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
