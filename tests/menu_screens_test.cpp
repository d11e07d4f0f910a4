/*
 * Draws menu screens on a canvas that records their texts, then checks the words found there and
 * the button areas the draw left in the game's input. Taps go in as touch events at a button's
 * centre, so a screen must be drawn before it can be tapped. The aisle cards are checked for lock
 * texts, taps and sizes, the moves screen for its toggles and its wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
const ButtonHit* hit(const Game& g, const std::string& id) {
    for (const ButtonHit& b : g.input.btns)
        if (b.id == id) return &b;
    return nullptr;
}
// Sends only the touch down, which is enough for a button to act. A missing button ends this
// helper, not the test that called it.
void tap(Game& g, const std::string& id) {
    const ButtonHit* b = hit(g, id);
    ASSERT_NE(b, nullptr) << id;
    InputEvent ev;
    ev.kind = InputEvent::Kind::TouchDown;
    ev.pos = b->r.centre();
    g.on_input(ev);
}
}  // namespace

TEST(AisleSelect, CardsShowLockStateAndBest) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    g.progress.rounds_played = 3;
    // Seven stars open the aisle that asks for 6 and leave two locked: 15 - 7 = 8 and 30 - 7 = 23
    // more.
    g.progress.stars_ever = 7;
    g.progress.aisle_best["zindle"] = 41200;
    g.shell.screen = Screen::Aisles;
    g.draw();
    EXPECT_NE(rec.find("best 41,200"), nullptr);
    EXPECT_NE(rec.find("never played. it's fine. probably."), nullptr);  // Frozen Foods, open at 6
    EXPECT_NE(rec.find("LOCKED: 8 more stars"), nullptr);
    EXPECT_NE(rec.find("LOCKED: 23 more stars"), nullptr);
    EXPECT_NE(rec.find("7"), nullptr);
    for (const char* id : {"aisle:zindle", "aisle:frozen", "aisle:produce", "aisle:checkout", "back"})
        EXPECT_NE(hit(g, id), nullptr) << id;

    // Tapping a locked card leaves the screen as it is; an open one starts its round.
    tap(g, "aisle:produce");
    EXPECT_EQ(g.shell.screen, Screen::Aisles);
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
    tap(g, "aisle:frozen");
    EXPECT_EQ(g.shell.screen, Screen::Intro);
    EXPECT_EQ(g.round.aisle, Aisle::Frozen);
}

TEST(AisleSelect, CardsShrinkOnShortViews) {
    struct Case {
        float vh;
        float card_h;
    };
    // With three gaps of 14, the four cards take 842 on the tall view and 596 on the short one.
    // Only the cards shrink; the gaps stay.
    for (Case c : {Case{1280, 200}, Case{1000, 138.5f}}) {
        SCOPED_TRACE(c.vh);
        TestRig rig;
        Game& g = rig.g();
        g.pf.view_h = c.vh;
        g.frame(0.016f);
        g.shell.screen = Screen::Aisles;
        g.draw();
        // Negative means that no card came before, so the first has no gap to check.
        float prev_bottom = -1;
        for (const char* id : {"aisle:zindle", "aisle:frozen", "aisle:produce", "aisle:checkout"}) {
            const ButtonHit* b = hit(g, id);
            ASSERT_NE(b, nullptr);
            EXPECT_FLOAT_EQ(b->r.h, c.card_h);
            if (prev_bottom >= 0) {
                EXPECT_FLOAT_EQ(b->r.y - prev_bottom, 14.0f);
            }
            prev_bottom = b->r.y + b->r.h;
        }
        // The cards never run into the BACK button.
        EXPECT_LE(prev_bottom, hit(g, "back")->r.y);
    }
}

TEST(MovesScreen, TogglesReadTheirStateAndFlip) {
    TestRig rig;
    RecordingCanvas rec;
    rig.device.phone = true;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    // Starts off, so the tap below turns it on.
    g.settings.haptics_on = false;
    activate(g, Action::Moves);
    g.draw();
    EXPECT_NE(rec.find("Sound: 100%"), nullptr);
    EXPECT_NE(rec.find("Buzz: OFF"), nullptr);
    EXPECT_NE(rec.find("Shake: ON"), nullptr);
    EXPECT_NE(rec.find("Buttons: RIGHT"), nullptr);
    tap(g, "buzz");
    tap(g, "lefty");
    tap(g, "sound");
    tap(g, "sound");
    // Drops the first draw's texts, which could otherwise satisfy the checks after the taps.
    rec.clear();
    g.draw();
    EXPECT_NE(rec.find("Sound: 25%"), nullptr) << "the sound steps as on the settings screen";
    EXPECT_NE(rec.find("Buzz: ON"), nullptr);
    EXPECT_NE(rec.find("Buttons: LEFT"), nullptr);
    // Turning the buzz on gives one vibration of 60; the three taps after it add none.
    EXPECT_EQ(rig.device.vibrations, std::vector<int>{60});
    EXPECT_EQ(g.shell.screen, Screen::Moves);
    tap(g, "settings");
    EXPECT_EQ(g.shell.screen, Screen::Settings);
}

TEST(MovesScreen, CardsWordThemselvesForTheHandsInUse) {
    // A phone's cards speak of tapping and dragging, a keyboard's name its keys as words do.
    struct Case {
        Hands hands;
        std::vector<std::string> shown, not_shown;
    };
    const Case cases[] = {
        {Hands::Touch,
         {"Drag anywhere on the floor.", "Tap WAAH! to freeze shoppers.", "Load full: HOLD CODE BROWN. Bigger cloud."},
         {"WASD", "SPACE", "Space", "(or B)"}},
        {Hands::Keys,
         {"WASD or arrows. Or drag.", "Space or WAAH! freezes shoppers.", "Load full: HOLD B. Bigger cloud."},
         {"SPACE"}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        activate(g, Action::Moves);
        // Set before the draw, which is where the wording is chosen.
        g.input.hands = c.hands;
        g.draw();
        for (const std::string& s : c.shown) EXPECT_NE(rec.find(s), nullptr) << s;
        // Searches inside each recorded text, with case: the keyboard's cards may say Space but
        // not SPACE.
        for (const std::string& s : c.not_shown)
            for (const RecordingCanvas::Text& t : rec.texts) EXPECT_EQ(t.s.find(s), std::string::npos) << t.s;
    }
}
