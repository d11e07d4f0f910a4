// The keyboard alone on every screen but play: the arrows and Tab walk the focus ring the pad
// uses onto each button, and Enter presses it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/scoring.h"
#include "sim/online/online.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "test_game.h"

namespace {
// Sends one half of a key press through on_input, so a caller can hold a key such as Shift down
// across another key's whole press.
void send_key(Game& g, Key k, bool down) {
    InputEvent ev;
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = k;
    g.on_input(ev);
}
// Down and up both go in before the frame runs. The draw afterwards matters as much as the frame:
// g.input.btns is filled by drawing, so find_hit sees the screen the key led to, not the one
// before it.
void press(Game& g, Key k) {
    send_key(g, k, true);
    send_key(g, k, false);
    g.frame(1.0f / 60.0f);
    g.draw();
}

// Ends the round in play and sets the results' age to the key wait at once, so the keys can be
// tried without running frames until that wait is over.
void results(Game& g) {
    end_round(g, Outcome::Checkout);
    finish_round(g);
    g.shell.results_age = RESULTS_KEY_WAIT;
}

// One way of getting a fresh rig to a screen. The set-up must leave shell.screen equal to screen
// once a frame has run; what only names the case in failure messages.
struct ScreenCase {
    const char* what;
    std::function<void(TestRig&)> set_up;
    Screen screen;
};

// Built on the first call and shared by the tests after that. The set-ups capture nothing and work
// only on the rig handed to them, so one case can be run on as many fresh rigs as a test needs.
const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"title", [](TestRig& r) { r.g().progress.rounds_played = 5; }, Screen::Title},
        {"aisles",
         [](TestRig& r) {
             r.g().progress.rounds_played = 5;
             // Enough stars to open the cards: the last aisle asks for 30.
             r.g().progress.stars_ever = 40;
             activate(r.g(), Action::Play);
         },
         Screen::Aisles},
        {"intro", [](TestRig& r) { r.free_round(); }, Screen::Intro},
        {"paused",
         [](TestRig& r) {
             r.quiet_round();
             activate(r.g(), Action::Pause);
         },
         Screen::Paused},
        {"results", [](TestRig& r) { results(r.quiet_round()); }, Screen::Results},
        {"results of a party",
         [](TestRig& r) {
             r.g().progress.rounds_played = 5;
             start_party(r.g(), 2);
             start_round(r.g());
             // Steps over the intro, so that results() ends a round that is in play.
             r.g().shell.screen = Screen::Play;
             results(r.g());
         },
         Screen::Results},
        {"shop", [](TestRig& r) { activate(r.g(), Action::Shop); }, Screen::Shop},
        {"badges", [](TestRig& r) { activate(r.g(), Action::Badges); }, Screen::Badges},
        {"moves", [](TestRig& r) { activate(r.g(), Action::Moves); }, Screen::Moves},
        {"controls", [](TestRig& r) { activate(r.g(), Action::Controls); }, Screen::Controls},
        {"settings", [](TestRig& r) { activate(r.g(), Action::Settings); }, Screen::Settings},
        {"board", [](TestRig& r) { open_board(r.g(), Screen::Settings); }, Screen::Board},
        {"party set-up",
         [](TestRig& r) {
             r.g().progress.rounds_played = 5;
             activate(r.g(), Action::Party);
         },
         Screen::PartySetup},
        {"party hand-over",
         [](TestRig& r) {
             r.g().progress.rounds_played = 5;
             // Without the start_round that the party results case adds, the game stays at the
             // hand-over.
             start_party(r.g(), 2);
         },
         Screen::PartyNext},
        {"trip's next leg",
         [](TestRig& r) {
             r.g().progress.rounds_played = 5;
             r.g().progress.stars_ever = 10;
             activate(r.g(), Action::Trip);
             r.g().shell.screen = Screen::Play;
             // The helper that ends on Results in the cases above ends on TripNext here, because a
             // trip is under way.
             results(r.g());
         },
         Screen::TripNext},
    };
    return cases;
}

// The screen drawn once, and the ids of its buttons in the order drawn.
std::vector<std::string> drawn_ids(TestRig& rig, const ScreenCase& c) {
    c.set_up(rig);
    Game& g = rig.g();
    g.frame(1.0f / 60.0f);
    g.draw();
    std::vector<std::string> ids;
    // An id drawn more than once is kept once, at its first place. The Tab test presses Tab once
    // for each id, so a repeat would send it past its starting button.
    for (const ButtonHit& h : g.input.btns)
        if (std::find(ids.begin(), ids.end(), h.id) == ids.end()) ids.push_back(h.id);
    return ids;
}

// Gives the first hit with this id, or null when the screen has no such button. The pointer goes
// into the button list, so look it up again after each draw.
const ButtonHit* find_hit(const Game& g, const std::string& id) {
    for (const ButtonHit& h : g.input.btns)
        if (h.id == id) return &h;
    return nullptr;
}

// Walks the ring onto id with the arrows, as a player would: towards it along the longer way, and
// along the other when that way has nothing nearer.
bool arrows_reach(Game& g, const std::string& id) {
    // Tab and back first, to see where the ring is.
    press(g, Key::Tab);
    send_key(g, Key::Shift, true);
    press(g, Key::Tab);
    send_key(g, Key::Shift, false);
    // Each turn presses one or two arrows. The limit of 30 turns a ring that circles without
    // reaching id into a failure instead of an endless loop.
    for (int n = 0; n < 30; ++n) {
        const ButtonHit* at = focused(g);
        const ButtonHit* want = find_hit(g, id);
        if (!at || !want) return false;
        if (at->id == id) return true;
        // The offset from the focused button to the wanted one, with y growing downwards. For an
        // offset of (30, -200) the longer way is y, so Up is pressed first, and Right only if Up
        // moved nothing.
        const Vec2 d = want->r.centre() - at->r.centre();
        const Key along_x = d.x > 0 ? Key::Right : Key::Left, along_y = d.y > 0 ? Key::Down : Key::Up;
        const bool x_first = std::fabs(d.x) > std::fabs(d.y);
        // Copied as a string, because press() draws again and the pointers taken above may not
        // hold after that.
        const std::string from = at->id;
        press(g, x_first ? along_x : along_y);
        // The second arrow is tried only if the focus stayed put and there is some distance to
        // cover that way; at zero offset its direction would mean nothing.
        if (focused(g) && focused(g)->id == from && (x_first ? d.y : d.x) != 0.0f) press(g, x_first ? along_y : along_x);
    }
    return false;
}
}  // namespace

// Each button gets its own rig, since Enter may leave the screen or change the game. The first rig
// only supplies the list of ids.
TEST(KeysFocus, TheArrowsReachEveryButtonOnEveryScreenAndEnterPressesIt) {
    for (const ScreenCase& c : screens()) {
        TestRig first;
        const std::vector<std::string> ids = drawn_ids(first, c);
        ASSERT_EQ(first.g().shell.screen, c.screen) << c.what;
        ASSERT_FALSE(ids.empty()) << c.what;
        for (const std::string& id : ids) {
            SCOPED_TRACE(std::string(c.what) + ": " + id);
            TestRig rig;
            // Called for its set-up and draw; the ids are already known.
            drawn_ids(rig, c);
            Game& g = rig.g();
            ASSERT_TRUE(arrows_reach(g, id));
            EXPECT_TRUE(g.input.focus_shown) << "the ring shows for the keys";
            press(g, Key::Enter);
            // Looks at which button went down, not at what it did, so one check fits every button
            // on every screen.
            EXPECT_EQ(g.input.btn_down, id) << "Enter pressed the focused button";
        }
    }
}

// With buttons A, B, C and the ring on A, three Tabs see B, C, A: the last is the start, and the
// set holds all three. As many presses as ids means that no button can be visited twice without
// another being missed.
TEST(KeysFocus, TabVisitsEveryButtonInTurnAndShiftTabGoesBack) {
    for (const ScreenCase& c : screens()) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        const std::vector<std::string> ids = drawn_ids(rig, c);
        Game& g = rig.g();
        ASSERT_NE(focused(g), nullptr);
        const std::string start = focused(g)->id;
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            press(g, Key::Tab);
            seen.push_back(focused(g)->id);
        }
        EXPECT_EQ(seen.back(), start) << "round once and back where it began";
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), std::set<std::string>(ids.begin(), ids.end()));
        // A lone button has no earlier one to step back to.
        if (seen.size() < 2) continue;
        send_key(g, Key::Shift, true);
        press(g, Key::Tab);
        send_key(g, Key::Shift, false);
        // The ring stands on the last id seen, so one step back is the one before it: C in seen B,
        // C, A.
        EXPECT_EQ(focused(g)->id, seen[seen.size() - 2]) << "Shift+Tab steps back";
    }
}

// The aisle select's frame marks the aisle being played, and the ring starts there: Enter plays it.
// Escape is back on every menu.
TEST(KeysFocus, TheAisleSelectStartsOnTheChosenAisleAndEscapeGoesBack) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    g.progress.stars_ever = 40;
    // Set before Play is activated, so the ring has a chosen aisle other than the first card to
    // start on.
    g.round.aisle = Aisle::Frozen;
    activate(g, Action::Play);
    g.draw();
    ASSERT_NE(focused(g), nullptr);
    EXPECT_EQ(focused(g)->id, "aisle:frozen");
    press(g, Key::Enter);
    EXPECT_EQ(g.shell.screen, Screen::Intro);
    EXPECT_EQ(g.round.aisle, Aisle::Frozen);
    for (const ScreenCase& c : screens()) {
        if (c.screen == Screen::Title) continue;  // it asks first
        SCOPED_TRACE(c.what);
        TestRig other;
        drawn_ids(other, c);
        press(other.g(), Key::Escape);
        // Only leaving is checked, as where Escape leads depends on the screen.
        EXPECT_NE(other.g().shell.screen, c.screen);
    }
}
