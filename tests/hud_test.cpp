/*
 * Draws real game states and checks what the play screen's HUD puts where. Most tests set fields
 * on a HudRig's game, draw once onto a recording canvas, then look up the texts, lines and buttons
 * that came out. Where the messages go is decided by the overlay update, not by drawing, so the
 * tests about moving messages call update_overlays first. The marker tests ask for its spot
 * directly, and one stamp test draws real pixels to see how far the artwork reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/palette.h"
#include "content/round_cards.h"
#include "content/store_layout.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "paper.h"
#include "test_game.h"
#include "view_recorder.h"

namespace {
// A free round on the play screen, drawn onto a recording canvas.
struct HudRig {
    // Members are built in this order: the rig must exist before g can refer to its game, and cv
    // before its address is handed over. The game keeps a pointer to cv, so a rig has to stay
    // where it was made.
    TestRig rig;
    ViewRecorder cv;
    Game& g;
    HudRig() : g(rig.free_round()) {
        g.pf.canvas = &cv;
        g.shell.screen = Screen::Play;
    }
    // Clearing first means the recording holds this draw only, which lets a test check that a text
    // has gone.
    void draw() {
        cv.clear();
        g.draw();
    }
    // Gives the first button with that id, or null. The pointer leads into the game's own list, so
    // look it up again after each draw.
    const ButtonHit* hit(const std::string& id) const {
        for (const ButtonHit& b : g.input.btns)
            if (b.id == id) return &b;
        return nullptr;
    }
};
}  // namespace

TEST(Hud, ChaosBarFillsAThirdPerStar) {
    struct Row {
        float chaos, frac;
    };
    // The thirds end at 4000, 10000 and 18000, and the bar is linear between them: 7000 is halfway
    // through the second, so 1/3 + 1/6 = 0.5. Past the last star it stays full.
    const Row rows[] = {{0, 0},           {2000, 1.0f / 6}, {4000, 1.0f / 3}, {7000, 0.5f},
                        {10000, 2.0f / 3}, {14000, 5.0f / 6}, {18000, 1},       {50000, 1}};
    HudRig h;
    for (const Row& r : rows) EXPECT_NEAR(chaos_frac(r.chaos), r.frac, 1e-5f) << r.chaos;
}

TEST(Hud, ThumbButtonsFollowTheHandAndTheRound) {
    struct Row {
        Screen screen;
        bool lefty;
        float belly;
        float end_t;
        bool pause, scream, brown;
    };
    const Row rows[] = {
        {Screen::Play, false, 40, 0, true, true, false},
        {Screen::Play, false, 100, 0, true, true, true},
        {Screen::Play, true, 100, 0, true, true, true},
        // The end countdown takes the thumb buttons away, but not the pause button.
        {Screen::Play, false, 100, 1.5f, true, false, false},
        // Paused: the HUD is drawn under the pause card without any of its buttons.
        {Screen::Paused, false, 100, 0, false, false, false},
    };
    for (const Row& r : rows) {
        HudRig h;
        h.g.shell.screen = r.screen;
        h.g.settings.lefty = r.lefty;
        h.g.toddler.belly = r.belly;
        h.g.round.end_t = r.end_t;
        h.g.toddler.scream_cd = 3.0f;  // recharging still registers
        h.draw();
        SCOPED_TRACE(std::string(name_of(r.screen)) + (r.lefty ? " lefty" : "") + " belly " + std::to_string(r.belly));
        EXPECT_EQ(h.hit("pause") != nullptr, r.pause);
        EXPECT_EQ(h.hit("scream") != nullptr, r.scream);
        EXPECT_EQ(h.hit("brown") != nullptr, r.brown);
        float cx = r.lefty ? 86.0f : h.g.shell.vw - 86.0f;
        if (const ButtonHit* s = h.hit("scream")) {
            EXPECT_EQ(s->r, (Rect{cx - 76, h.g.shell.vh - 172, 152, 152}));
        }
        if (const ButtonHit* b = h.hit("brown")) {
            // Its bottom edge is at vh - 302 + 128 = vh - 174, two above the top of the scream
            // button at vh - 172, so the two never compete for a tap.
            EXPECT_EQ(b->r, (Rect{cx - 64, h.g.shell.vh - 302, 128, 128}));
        }
        // The other bottom corner is free floor for the stick.
        if (r.scream) {
            // vh - 96 is the scream button's mid-height (vh - 172 + 76). The next check taps the
            // mirrored spot, which must hit nothing.
            EXPECT_EQ(hit_id(h.g, {cx, h.g.shell.vh - 96}), "scream");
            EXPECT_EQ(hit_id(h.g, {h.g.shell.vw - cx, h.g.shell.vh - 96}), "");
        }
    }
}

TEST(Hud, TopBandTexts) {
    HudRig h;
    // The score drops its fraction rather than rounding: 12345.6 shows as 12,345.
    h.g.score.chaos = 12345.6f;
    h.g.score.stars = 2;
    h.g.mum_watch.strikes = 2;
    h.g.score.combo = 0;
    h.draw();
    ASSERT_NE(h.cv.find("12,345"), nullptr);
    EXPECT_NE(h.cv.find("next star: SKRUMBLE at 18,000"), nullptr);
    // The escaped bytes are the middle dot in UTF-8.
    EXPECT_NE(h.cv.find("SUSPICION \xC2\xB7 count: TWO"), nullptr);
    EXPECT_NE(h.cv.find("now: "), nullptr);

    h.g.score.stars = 3;
    h.g.mum_watch.strikes = 0;
    h.draw();
    EXPECT_NE(h.cv.find("ALL STARS! KEEP GOING!"), nullptr);
    const ViewRecorder::Text* s = h.cv.find("SUSPICION");
    ASSERT_NE(s, nullptr);
    // Compares the whole string, so that with no strikes nothing may follow the word.
    EXPECT_EQ(s->s, "SUSPICION");
}

TEST(Hud, MultiplierSitsJustRightOfTheScore) {
    HudRig h;
    h.g.score.chaos = 900;
    h.g.score.combo = 15;
    // Makes sure a combo of 15 still means 2.5, so that a changed multiplier rule fails here and
    // not as a missing text below.
    ASSERT_FLOAT_EQ(mult(h.g.score), 2.5f);
    h.draw();
    const ViewRecorder::Text* m = h.cv.find("x2.5");
    ASSERT_NE(m, nullptr);
    // The position comes from the measured width of the score at its own size, so a longer score
    // pushes the multiplier to the right.
    EXPECT_FLOAT_EQ(m->pos.x, 36 + h.cv.measure("900", 54));
    EXPECT_GE(m->size, 32);
    EXPECT_LE(m->size, 38);
}

TEST(Hud, GoalChipsCountUntilDone) {
    HudRig h;
    // front() on an empty list is undefined, so stop here if the round has no goals.
    ASSERT_FALSE(h.g.score.goals.empty());
    Goal& goal = h.g.score.goals.front();
    goal.g.need = 10;
    goal.n = 3;
    goal.done = false;
    h.draw();
    std::string desc(goal.g.desc);
    EXPECT_NE(h.cv.find(desc + "  3/10"), nullptr);

    goal.done = true;
    h.draw();
    const ViewRecorder::Text* t = h.cv.find(desc);
    ASSERT_NE(t, nullptr);
    // A finished chip drops its count: the text is the description and nothing more.
    EXPECT_EQ(t->s, desc);
    EXPECT_EQ(t->col, GREY);
    // Struck through in green.
    bool struck = std::any_of(h.cv.segs.begin(), h.cv.segs.end(), [&](const ViewRecorder::Seg& s) {
        // The line starts at the first chip's mid-height. Chips begin at HUD_H + 8, and with a
        // pitch of 34 and a gap of 4 they are 30 tall, so the middle is 15 down.
        return s.a == Vec2{42, HUD_H + 8 + 15} && s.col.g > s.col.r;
    });
    EXPECT_TRUE(struck);
}

TEST(Hud, PaMessageTypesOutAndFades) {
    HudRig h;
    // Nine words of q's: 90 characters that wrap onto two lines.
    std::string msg(90, 'q');
    // Spaces at 9, 19 and so on to 79 make eight words of nine letters and a last one of ten: 72 +
    // 10 + 8 spaces = 90.
    for (std::size_t i = 9; i < 80; i += 10) msg[i] = ' ';
    h.g.score.pa.s = msg;
    // Counts the message's characters on screen by picking out the texts made of nothing but q's
    // and spaces; the rest of the HUD has other letters.
    auto typed = [&] {
        std::size_t n = 0, lines = 0;
        for (const auto& t : h.cv.texts)
            if (!t.s.empty() && t.s.find_first_not_of("q ") == std::string::npos) {
                n += t.s.size();
                ++lines;
            }
        // Wrapping drops the space at each break, so two lines holding 89 characters count as 90.
        // With no lines the sum would wrap below zero, hence the separate 0.
        return lines == 0 ? 0 : n + lines - 1;  // lines rejoined by their spaces
    };
    // The clock runs down: 4.0 left is half a second in, so the message started from 4.5.
    h.g.score.pa.t = 4.0f;  // half a second in: 22 characters
    h.draw();
    EXPECT_EQ(typed(), 22u);
    h.g.score.pa.t = 2.5f;  // two seconds in: all of it
    h.draw();
    EXPECT_EQ(typed(), 90u);
    h.g.score.pa.t = 0.2f;
    h.draw();
    const ViewRecorder::Text* label = h.cv.find("STORE PA");
    ASSERT_NE(label, nullptr);
    // With 0.2 seconds left the panel is half faded.
    EXPECT_NEAR(label->col.a, 0.5f, 1e-5f);
}

TEST(Hud, MarkerPointsAtMumAndKeepsClearOfChipsAndThumbButtons) {
    struct Row {
        Vec2 mum;  // screen position
        float pa_t;
        bool lefty;
        bool shown;
    };
    const Row rows[] = {
        {{300, 600}, 0, false, false}, {{900, 150}, 0, false, true}, {{100, 150}, 2, false, true},
        {{900, 1400}, 0, false, true}, {{-50, 1400}, 0, true, true},  {{360, 1400}, 2, false, true},
    };
    auto overlap = [](Rect a, Rect b) { return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom(); };
    for (const Row& r : rows) {
        HudRig h;
        ASSERT_EQ(h.g.score.goals.size(), 3u);
        h.g.round.cam_y = 500;
        // The table gives screen positions, while Mum's own position is in the store. Adding the
        // camera turns a screen height of 150 into 650.
        h.g.mum.p = r.mum + Vec2{0, h.g.round.cam_y};
        h.g.score.pa.t = r.pa_t;
        h.g.settings.lefty = r.lefty;
        h.g.toddler.belly = 100;  // the Code Brown button shows too
        SCOPED_TRACE(std::to_string(r.mum.x) + "," + std::to_string(r.mum.y));
        h.draw();
        Vec2 at;
        bool above = false;
        // Fills in the spot and the direction, and returns whether there is a marker at all. Mum
        // in plain view needs none, so that row ends here.
        ASSERT_EQ(mum_marker_spot(h.g, at, above), r.shown);
        if (!r.shown) continue;
        EXPECT_EQ(above, r.mum.y < 192);
        // The pointer's tip, disc and head.
        const Rect marker = above ? Rect{at.x - 24, at.y - 30, 48, 62} : Rect{at.x - 24, at.y - 32, 48, 62};
        EXPECT_GE(marker.x, 0.0f);
        EXPECT_LE(marker.right(), h.g.shell.vw);
        // Three chips at a pitch of 34, less the gap after the last: 98 tall.
        const Rect chips{8, HUD_H + 8, h.g.shell.vw - 16, 34.0f * 3 - 4};
        EXPECT_FALSE(overlap(marker, chips));
        for (const char* id : {"scream", "brown"}) {
            const ButtonHit* b = h.hit(id);
            // A missing button would make the overlap check meaningless, and its pointer is used
            // on the next line.
            ASSERT_NE(b, nullptr) << id;
            EXPECT_FALSE(overlap(marker, b->r)) << id;
        }
    }
}

TEST(Hud, MarkerAboveKeepsOffThePaPanelAndTheLastStarStampOffTheEndStamp) {
    auto overlap = [](Rect a, Rect b) { return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom(); };
    for (bool high : {false, true}) {
        HudRig h;
        h.g.round.cam_y = 500;
        h.g.mum.p = Vec2{360, 100 + h.g.round.cam_y};
        pa_say(h.g, "Attention staff: we have a minor fuss in progress. Remain calm. Remain professional.", true);
        // Set by hand so that both of the panel's places are tried, whichever one the overlay
        // update would have picked.
        h.g.score.pa_high = high;
        Vec2 at;
        bool above = false;
        ASSERT_TRUE(mum_marker_spot(h.g, at, above));
        ASSERT_TRUE(above);
        EXPECT_FALSE(overlap({at.x - 24, at.y - 30, 48, 62}, pa_box(h.g, high))) << high;
    }
    // The round's last star and the end stamp at once: the star's stamp moves clear.
    HudRig h;
    big_stamp(h.g, "SKRUMBLE!", "3 / 3 stars", YELLOW, 3);
    end_round(h.g, Outcome::Checkout);
    // Half a second of frames, so both stamps are past their first moments when their places are
    // planned.
    for (int i = 0; i < 30; ++i) h.g.frame(1.0f / 60.0f);
    // The plan is written to the draw scratch, so the stamp's place can be read without drawing.
    plan_overlays(h.g);
    const OverlayPlace& p = h.g.draw_scratch.overlay_plan.stamp;
    // At a scale of 0 the box below would shrink to a point, and its missing the end stamp would
    // prove little.
    ASSERT_GT(p.scale, 0.0f);
    const Vec2 o = stamp_origin(h.g.shell, false) + p.move;
    const Rect drawn = stamp_box(h.g.score, o);
    // The stamp scales about its origin, so each edge's distance from o is multiplied: at half
    // scale an edge 100 to the left ends up 50 to the left.
    const Rect box{o.x + (drawn.x - o.x) * p.scale, o.y + (drawn.y - o.y) * p.scale, drawn.w * p.scale, drawn.h * p.scale};
    EXPECT_FALSE(overlap(box, end_stamp_box(h.g.shell)));
}

TEST(Hud, WarningLinesFollowMumAndStayOffThePauseScreen) {
    struct Row {
        MumState state;
        bool angel;
        float chew_t;
        const char* line;
    };
    // Looking up has more than one line: which of them shows depends on the innocent face and on
    // whether the toddler is still chewing.
    const Row rows[] = {
        {MumState::Warn, false, 0, "MUM IS LOOKING UP!"},
        {MumState::Look, true, 0, "*innocent face*"},
        {MumState::Look, false, 1, "SWALLOW! (crumbs on your face)"},
        {MumState::Hunt, false, 0, "MUM IS COMING! HIDE!"},
    };
    for (const Row& r : rows) {
        HudRig h;
        h.g.mum.state = r.state;
        h.g.mum.angel = r.angel;
        h.g.toddler.chew_t = r.chew_t;
        h.draw();
        EXPECT_NE(h.cv.find(r.line), nullptr) << r.line;
        // Nothing but the screen changes, so the line's absence is down to the pause.
        h.g.shell.screen = Screen::Paused;
        h.draw();
        EXPECT_EQ(h.cv.find(r.line), nullptr) << r.line;
    }
    HudRig h;
    h.g.mum.state = MumState::Warn;
    // An open boost choice takes the place of the warning, although Mum's state still calls for
    // one.
    h.g.powers.picking = {Boost::Butter, Boost::Keeper};
    h.g.powers.pick_combo = 20;
    h.draw();
    EXPECT_EQ(h.cv.find("MUM IS LOOKING UP!"), nullptr);
    EXPECT_NE(h.cv.find("PICK A BOOST"), nullptr);
    EXPECT_NE(h.hit("boost:keeper"), nullptr);
    // The cards are drawn last, so they take the tap over the HUD under them.
    EXPECT_EQ(hit_id(h.g, h.hit("boost:butter")->r.centre()), "boost:butter");
}

TEST(Hud, EndStampAndCentreStamp) {
    HudRig h;
    big_stamp(h.g, "TANTRUM!", "sub", ORANGE, 3);
    h.draw();
    ASSERT_NE(h.cv.find("TANTRUM!"), nullptr);
    end_round(h.g, Outcome::Busted);
    h.draw();
    EXPECT_NE(h.cv.find("BUSTED!"), nullptr);
    EXPECT_EQ(h.cv.find("WAAH!"), nullptr);
}

TEST(Hud, StampsSlamInWithoutLeavingTheView) {
    // At the first frame of their slam, both stamps are at their largest; the view's side columns stay clear.
    struct Case {
        const char* what;
        bool end;
    };
    for (const Case& c : {Case{"centre stamp", false}, Case{"end stamp", true}}) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = Screen::Play;
        // Real pixels are needed here: a recorder notes positions and sizes, not how far the
        // enlarged artwork reaches.
        Paper paper(720, 1280);
        g.pf.canvas = &paper.screen.canvas();
        if (c.end)
            end_round(g, Outcome::Checkout);
        else
            big_stamp(g, "MISCHIEF DONE!", "Gravity Is A Suggestion  +500", GREEN);
        // Only the stamp is drawn, so a pixel that isn't paper grey belongs to it.
        paper.draw(0, [&](Canvas&) { c.end ? draw_end_stamp(g) : draw_stamp(g); });
        int edge = 0, inside = 0;
        for (int y = 0; y < 1280; ++y) {
            // Counts painted pixels in the three outermost columns on each side; the check below
            // wants none.
            for (int x : {0, 1, 2, 717, 718, 719}) edge += paper.at(x, y) != PAPER_GREY;
            // The middle column shows that a stamp was drawn at all; a blank page would have clear
            // edges too.
            inside += paper.at(360, y) != PAPER_GREY;
        }
        EXPECT_EQ(edge, 0);
        EXPECT_GT(inside, 100);
    }
}

TEST(Hud, StampShowsOverThePauseCardWithItsClockStopped) {
    HudRig h;
    big_stamp(h.g, "MISCHIEF DONE!", "Gravity Is A Suggestion  +500", GREEN);
    // Twelve frames come to 0.2 seconds, enough for the stamp's clock to pass the 0.15 checked
    // below.
    for (int i = 0; i < 12; ++i) h.g.frame(1.0f / 60.0f);
    const float shown_for = h.g.score.stamps.front().t;
    EXPECT_GT(shown_for, 0.15f);
    activate(h.g, Action::Pause);
    ASSERT_EQ(h.g.shell.screen, Screen::Paused);
    // Two seconds of frames under the pause card. The stamp's clock must not move during them,
    // which is why its time is later compared for exact equality.
    for (int i = 0; i < 120; ++i) h.g.frame(1.0f / 60.0f);
    h.draw();
    // Drawn once, after the card's buttons, so the card's veil does not hide it.
    int quit = -1, stamp = -1, stamps = 0;
    // Texts are recorded in the order they are drawn, so a higher index means drawn later, on top.
    for (std::size_t i = 0; i < h.cv.texts.size(); ++i) {
        if (h.cv.texts[i].s == "QUIT TO TITLE") quit = static_cast<int>(i);
        // The comma keeps both steps under the if: remember the last place, and count how often
        // the stamp was drawn.
        if (h.cv.texts[i].s == "MISCHIEF DONE!") stamp = static_cast<int>(i), ++stamps;
    }
    ASSERT_GE(quit, 0);
    EXPECT_GT(stamp, quit);
    EXPECT_EQ(stamps, 1);
    ASSERT_EQ(h.g.score.stamps.size(), 1u);
    EXPECT_EQ(h.g.score.stamps.front().t, shown_for);
    // Back in play it carries on where it stopped.
    activate(h.g, Action::Resume);
    h.g.frame(1.0f / 60.0f);
    h.draw();
    EXPECT_NE(h.cv.find("MISCHIEF DONE!"), nullptr);
    EXPECT_GT(h.g.score.stamps.front().t, shown_for);
}

TEST(Hud, PaAndWarningsMoveOffTheToddlerAndMum) {
    // Screen positions of the toddler's and Mum's feet; where the PA and the warning end up.
    struct Row {
        const char* what;
        Vec2 toddler, mum;
        bool pa_high, warning_low;
    };
    const Row rows[] = {
        {"nobody under either", {200, 640}, {520, 700}, false, false},
        {"toddler under the PA", {200, 880}, {600, 1150}, true, false},
        {"Mum under the PA", {200, 1150}, {360, 860}, true, false},
        {"toddler under the warning", {200, 420}, {600, 1150}, false, true},
        {"both of the PA's places taken", {200, 880}, {360, 420}, false, false},
    };
    auto meets = [](Rect a, Rect b) { return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom(); };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        HudRig h;
        h.g.round.cam_y = 500;
        h.g.toddler.pp = r.toddler + Vec2{0, h.g.round.cam_y};
        h.g.toddler.pv = {};
        h.g.mum.p = r.mum + Vec2{0, h.g.round.cam_y};
        h.g.mum.cart = {0, 1};
        h.g.mum.state = MumState::Warn;
        h.g.mum.timer = 5.0f;
        pa_say(h.g, "Attention shoppers: a small person is loose in aisle seven.", true);
        // Chooses the places from where everyone stands now; drawing then uses that choice, so
        // this has to come first.
        update_overlays(h.g, 1.0f / 60.0f);
        h.draw();
        const ViewRecorder::Text* label = h.cv.find("STORE PA");
        const ViewRecorder::Text* warning = h.cv.find("MUM IS LOOKING UP!");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(warning, nullptr);
        // By default the PA sits in the lower half and the warning in the upper half, so crossing
        // the middle of the view is what counts as having moved.
        EXPECT_EQ(label->pos.y < h.g.shell.vh / 2, r.pa_high);
        EXPECT_EQ(warning->pos.y > h.g.shell.vh / 2, r.warning_low);
        // The PA's box (its label 30 below its top, 74 tall) and the warning's line never meet each other.
        const Rect pa{0, label->pos.y - 30, h.g.shell.vw, 74};
        const Rect line{0, warning->pos.y - warning->size, h.g.shell.vw, warning->size * 1.3f};
        EXPECT_FALSE(meets(pa, line));
        // With someone in both of the PA's places there is nowhere clear to go and it stays put,
        // so only the rule that the messages keep apart is held for this row.
        if (std::string(r.what) == "both of the PA's places taken") continue;
        // Where someone was under a message, nobody is any more.
        const Rect toddler{r.toddler.x - 40, r.toddler.y - 98, 80, 118};
        // Mum takes more room, from 170 above her feet to 90 below: at 860 that is 690 to 950.
        const Rect mum{r.mum.x - 64, r.mum.y - 170, 128, 260};
        for (const Rect& who : {toddler, mum}) {
            EXPECT_FALSE(meets(pa, who));
            EXPECT_FALSE(meets(line, who));
        }
    }
}

TEST(Hud, PaMovesOnlyOnceItIsInTheWay) {
    // Moved up off the toddler, the PA stays up while he stands clear of both places.
    HudRig h;
    h.g.round.cam_y = 500;
    h.g.mum.p = {520, 1100};
    h.g.mum.cart = {0, 1};
    pa_say(h.g, "Would the owner of a small loud child please collect it.", true);
    // With his feet at 880 on screen the toddler stands in the PA's low place, and one update
    // moves it up.
    h.g.toddler.pp = {200, 500 + 880};
    update_overlays(h.g, 1.0f / 60.0f);
    EXPECT_TRUE(h.g.score.pa_high);
    h.g.toddler.pp = {200, 500 + 640};
    // Half a second of updates with both places free. Going back as soon as the low place cleared
    // would make the panel jump about as he walks.
    for (int i = 0; i < 30; ++i) update_overlays(h.g, 1.0f / 60.0f);
    EXPECT_TRUE(h.g.score.pa_high);
    // Now he covers 202 to 320 on screen, in the high place, so the PA has a reason to come down
    // again.
    h.g.toddler.pp = {200, 500 + 300};
    update_overlays(h.g, 1.0f / 60.0f);
    EXPECT_FALSE(h.g.score.pa_high);
}

TEST(Hud, TouchStickIsDrawnUnderThePa) {
    // Keeps the order things were drawn in: the stick's ring, and the PA's words.
    struct OrderRecorder : ViewRecorder {
        int next = 0, ring_at = -1, pa_at = -1;
        void arc(Vec2, float r, float, float, float, Color, int) override {
            // The stick's ring is recognised by its radius of 90; a change to that size has to be
            // made here too.
            if (r == 90.0f) ring_at = next;
            // Arcs and texts share one counter, so their places in the drawing order can be
            // compared.
            ++next;
        }
        void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign a, float o, Color ink) override {
            if (s == "STORE PA") pa_at = next;
            ++next;
            // Passes the text on so the base recorder still works; arcs are only counted.
            ViewRecorder::text(s, pos, size, fill, a, o, ink);
        }
    };
    HudRig h;
    OrderRecorder cv;
    // Replaces the rig's own recorder. That is why the test calls g.draw() below: the rig's draw()
    // would clear the recorder no longer in use.
    h.g.pf.canvas = &cv;
    pa_say(h.g, "Mop to aisle seven. Bring two.", true);
    // Stands in for a finger holding the stick, pushed 40 to the right of where it went down, so
    // that the ring is drawn.
    h.g.input.joy_idx = 0;
    h.g.input.joy_o = {200, h.g.shell.vh - 440};
    h.g.input.joy_p = h.g.input.joy_o + Vec2{40, 0};
    h.g.draw();
    ASSERT_GE(cv.ring_at, 0);
    ASSERT_GE(cv.pa_at, 0);
    EXPECT_LT(cv.ring_at, cv.pa_at);
}

TEST(Hud, TutorialLineMovesOffTheToddler) {
    TestRig rig;
    Game& g = rig.g();
    // Pressing play on a fresh save starts the tutorial, which is why this test uses the bare rig
    // and not a free round.
    activate(g, Action::Play);
    ASSERT_TRUE(g.round.tut);
    ViewRecorder cv;
    g.pf.canvas = &cv;
    g.round.elapsed = 5.0f;  // past the first nudge: the line that points at the wobbly shelf
    g.round.cam_y = 500;
    g.mum.p = {600, 500 + 1150};
    const std::string push(TUT_PUSH);
    struct Row {
        float toddler_y;  // on screen
        bool low;
    };
    // At 640 the toddler is well below the line's usual place. At 360 he covers 262 to 380 and the
    // line has to move to the lower half.
    for (const Row& r : {Row{640, false}, Row{360, true}}) {
        SCOPED_TRACE(r.toddler_y);
        g.toddler.pp = {360, 500 + r.toddler_y};
        update_overlays(g, 1.0f / 60.0f);
        cv.clear();
        g.draw();
        const ViewRecorder::Text* line = cv.find(push);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->pos.y > g.shell.vh / 2, r.low);
        // Its text (a little above and below its baseline) clear of the toddler drawn above his feet.
        EXPECT_TRUE(line->pos.y + 0.3f * line->size < r.toddler_y - 98 || line->pos.y - line->size > r.toddler_y + 20);
    }
}
