/*
 * Drives a whole Game through its input, lifecycle, frame and draw calls, and checks how touches,
 * keys and system events turn into steering, button presses and screen changes. Small helpers each
 * build one InputEvent and pass it to on_input; the tests then read g.input, g.shell and
 * input_vector, the direction the toddler is steered in. Tables with independent rows build a
 * fresh TestRig per row, so no held finger or screen leaks into the next, while the hands test
 * runs its steps through one game because each starts from what the last one left. The autopilot
 * test differs: it launches the built program and reads its trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/scoring.h"
#include "view/menus/menus.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "test_game.h"

namespace {
InputEvent touch(InputEvent::Kind k, int idx, Vec2 p) {
    InputEvent ev;
    ev.kind = k;
    ev.index = idx;
    ev.pos = p;
    return ev;
}
void press(Game& g, int idx, Vec2 p) { g.on_input(touch(InputEvent::Kind::TouchDown, idx, p)); }
void drag(Game& g, int idx, Vec2 p) { g.on_input(touch(InputEvent::Kind::TouchMove, idx, p)); }
// The release carries no real position, so the game has to match it to a held finger by index
// alone.
void lift(Game& g, int idx) { g.on_input(touch(InputEvent::Kind::TouchUp, idx, {})); }
void key(Game& g, Key k, bool repeat = false) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = k;
    ev.repeat = repeat;
    g.on_input(ev);
}

// A free round in play.
Game& playing(TestRig& rig) {
    Game& g = rig.free_round();
    // free_round leaves the game on the intro card, where a press starts no stick, so the screen
    // is set by hand.
    g.shell.screen = Screen::Play;
    return g;
}
// Where the steering finger lands. It lies clear of the button rectangles the tests register;
// inside one, the press would go to the button instead.
const Vec2 O{360, 700};
}  // namespace

TEST(Stick, DeadZoneCurveAndFullDeflection) {
    // Deflection is zero up to 14 units from the origin and full from 70. Between them the
    // fraction is raised to the power 0.8: at 42 units it is (42 - 14) / (70 - 14) = 0.5, which
    // gives about 0.574.
    struct Row {
        float dist;
        float want;
    };
    // The rows stop at 85 because past 90 the origin starts to follow the finger, and the distance
    // would no longer be the one asked for.
    const Row rows[] = {{0, 0}, {13.9f, 0}, {14, 0}, {42, std::pow(0.5f, 0.8f)}, {70, 1}, {85, 1}};
    for (const Row& r : rows) {
        TestRig rig;
        Game& g = playing(rig);
        press(g, 1, O);
        // A unit vector of (0.6, -0.8), so r.dist is the true distance and a mix-up of axes or
        // signs shows in the direction check.
        Vec2 dir = Vec2{3, -4}.unit();
        drag(g, 1, O + dir * r.dist);
        Vec2 v = input_vector(g);
        EXPECT_NEAR(v.length(), r.want, 1e-4f) << r.dist;
        // Inside the dead zone the vector is zero and has no direction to compare.
        if (r.want > 0) {
            EXPECT_NEAR(v.unit().dot(dir), 1.0f, 1e-5f) << r.dist;
        }
    }
    EXPECT_NEAR(std::pow(0.5f, 0.8f), 0.574f, 0.001f);
}

TEST(Stick, OriginTrailsNinetyBehindSoAReversalAnswersAtOnce) {
    TestRig rig;
    Game& g = playing(rig);
    press(g, 1, O);
    drag(g, 1, O + Vec2{150, 0});
    // The finger is 150 away and the origin may lag by at most 90, so it has been pulled 150 - 90
    // = 60 to the right.
    EXPECT_EQ(g.input.joy_o, (O + Vec2{60, 0}));
    EXPECT_NEAR(input_vector(g).x, 1.0f, 1e-5f);
    // Back 150: with a fixed origin this would still be hard right.
    drag(g, 1, O);
    // The finger is now 60 left of the trailed origin: (60 - 14) / 56 is about 0.82, and the curve
    // makes that roughly 0.85 to the left. As 60 is under 90, the origin stays put.
    EXPECT_LT(input_vector(g).x, -0.5f);
    EXPECT_EQ(g.input.joy_o, (O + Vec2{60, 0}));
}

TEST(Stick, StartsOnlyOnPlayOutsideTheCountdownAndOnlyOnce) {
    TestRig rig;
    Game& g = rig.free_round();
    press(g, 1, O);  // intro card
    EXPECT_EQ(g.input.joy_idx, -1);
    g.shell.screen = Screen::Play;
    press(g, 1, O);
    press(g, 2, O + Vec2{100, 0});  // a second finger cannot take over
    EXPECT_EQ(g.input.joy_idx, 1);
    // Moves from a finger that does not own the stick are ignored, so joy_p stays where finger 1
    // pressed.
    drag(g, 2, O + Vec2{200, 0});
    EXPECT_EQ(g.input.joy_p, O);
    lift(g, 1);
    EXPECT_EQ(g.input.joy_idx, -1);
    // Ending the round leaves the Play screen up while the end countdown runs, so the press below
    // is refused because of the countdown and not because of the screen.
    end_round(g, Outcome::Checkout);
    press(g, 3, O);
    EXPECT_EQ(g.input.joy_idx, -1);
}

TEST(Stick, KeysWinOverTheStick) {
    struct Row {
        std::set<Key> keys;
        bool stick;
        Vec2 want;
    };
    // Each component of a diagonal unit vector: two keys together steer no faster than one.
    const float h = std::sqrt(0.5f);
    // Opposite keys cancel before the stick is considered. A, S and W leave plain left, because S
    // and W cancel, while A and D leave nothing and hand over to the stick if it is held.
    const Row rows[] = {
        {{Key::W, Key::D}, false, {h, -h}},
        {{Key::Up, Key::Right}, true, {h, -h}},
        {{Key::A, Key::D}, false, {0, 0}},
        {{Key::Left, Key::D}, true, {0, 1}},  // cancelled keys fall through to the stick
        {{Key::S}, true, {0, 1}},
        {{Key::A, Key::S, Key::W}, true, {-1, 0}},
        {{}, true, {0, 1}},
        {{}, false, {0, 0}},
    };
    for (const Row& r : rows) {
        TestRig rig;
        Game& g = playing(rig);
        if (r.stick) {
            press(g, 1, O);
            // 80 units is past the 70 needed for full deflection, so the stick alone would give
            // exactly (0, 1).
            drag(g, 1, O + Vec2{0, 80});
        }
        // Steering reads which keys are down at this moment rather than key events, so the set is
        // filled directly.
        rig.keys.down = r.keys;
        Vec2 v = input_vector(g);
        EXPECT_NEAR(v.x, r.want.x, 1e-5f) << r.keys.size() << " keys, stick " << r.stick;
        EXPECT_NEAR(v.y, r.want.y, 1e-5f) << r.keys.size() << " keys, stick " << r.stick;
    }
}

TEST(Buttons, NewestRegistrationWinsAndRightAndBottomEdgesAreOutside) {
    TestRig rig;
    Game& g = rig.g();
    register_hit(g, {0, 0, 100, 100}, Action::Again);
    // This overlaps the first rectangle from (50, 50) to (100, 100). A point there, such as (75,
    // 75), belongs to this later entry, while (25, 25) still reaches the earlier one.
    button(g, {50, 50, 100, 100}, "B", Action::Back, true);
    // A rectangle holds its left and top edges but not its right and bottom ones: (0, 0) hits,
    // (100, 20) misses. An empty id means no button was hit.
    const std::pair<Vec2, const char*> rows[] = {
        {{75, 75}, "back"}, {{25, 25}, "again"}, {{0, 0}, "again"}, {{100, 20}, ""}, {{50, 50}, "back"},
        {{149.9f, 149.9f}, "back"}, {{150, 100}, ""},
    };
    for (const auto& [p, want] : rows) EXPECT_EQ(hit_id(g, p), want) << p.x << "," << p.y;
    g.draw();  // every frame rebuilds the registry
    // The hand-registered rectangles do not survive a draw, so a test has to register its button
    // after the last draw and before the press.
    EXPECT_EQ(hit_button(g.input, {25, 25}), nullptr);
}

TEST(Buttons, ATouchOnAButtonNeverBecomesTheStick) {
    TestRig rig;
    Game& g = playing(rig);
    register_hit(g, {560, 1080, 152, 152}, Action::Scream);
    press(g, 1, {600, 1100});
    EXPECT_EQ(g.input.btn_down, "scream");
    EXPECT_FLOAT_EQ(g.input.btn_t, 0.15f);
    // The finger leaves the button and crosses open floor, yet it was claimed by the button when
    // it went down and cannot start steering later.
    drag(g, 1, {100, 300});
    EXPECT_EQ(g.input.joy_idx, -1);
    EXPECT_EQ(input_vector(g), Vec2{});
    // The highlight clears 0.15 s after the press.
    g.frame(0.05f);
    g.frame(0.05f);
    EXPECT_EQ(g.input.btn_down, "scream");
    // Three steps of 0.05 may fall a rounding error short of 0.15, so a fourth frame makes sure
    // the time has run out.
    g.frame(0.05f);
    g.frame(0.05f);
    EXPECT_EQ(g.input.btn_down, "");
}

TEST(Buttons, SteeringFingerAndBrownFingerAreTrackedApart) {
    TestRig rig;
    Game& g = playing(rig);
    const Rect brown{40, 1100, 128, 128};
    press(g, 1, O);
    drag(g, 1, O + Vec2{-80, 0});
    // Registered after the steering finger is down; the next press lands at its centre, (104,
    // 1164), and stores its finger in brown_idx, apart from joy_idx.
    register_hit(g, brown, Action::Brown);
    press(g, 2, brown.centre());
    EXPECT_EQ(g.toddler.brown_idx, 2);
    EXPECT_EQ(g.input.joy_idx, 1);
    lift(g, 7);  // a stray release changes nothing
    EXPECT_EQ(g.toddler.brown_idx, 2);
    EXPECT_EQ(g.input.joy_idx, 1);
    lift(g, 1);  // the toddler stops, the brown keeps charging
    EXPECT_EQ(g.input.joy_idx, -1);
    EXPECT_EQ(g.toddler.brown_idx, 2);
    EXPECT_EQ(input_vector(g), Vec2{});
    lift(g, 2);
    EXPECT_EQ(g.toddler.brown_idx, -1);
    // A negative index is not mistaken for "no touch".
    g.toddler.brown_idx = -1;
    g.on_input(touch(InputEvent::Kind::TouchDown, -1, O));
    EXPECT_EQ(g.input.joy_idx, -1);
}

TEST(Back, EveryScreen) {
    struct Row {
        Screen screen;
        float end_t;
        Screen want;
    };
    // An end_t above zero means the end countdown is running, and Back then does nothing. The
    // leaderboard returns to whatever lb_back holds, which is set to Settings below so that it
    // differs from the usual Title.
    const Row rows[] = {
        {Screen::Play, 0, Screen::Paused},      {Screen::Play, 1.0f, Screen::Play},     {Screen::Paused, 0, Screen::Play},
        {Screen::Board, 0, Screen::Settings},   {Screen::Moves, 0, Screen::Title},      {Screen::Results, 0, Screen::Title},
        {Screen::Intro, 0, Screen::Title},      {Screen::Shop, 0, Screen::Title},       {Screen::Aisles, 0, Screen::Title},
        {Screen::TripNext, 0, Screen::Title},  {Screen::TripEnd, 0, Screen::Title},   {Screen::Badges, 0, Screen::Title},
        {Screen::Settings, 0, Screen::Title},   {Screen::PartySetup, 0, Screen::Title}, {Screen::PartyNext, 0, Screen::Title},
        {Screen::PartyEnd, 0, Screen::Title},
    };
    // Escape and the system's Back event have to give the same result on every screen in the
    // table.
    for (bool by_key : {true, false}) {
        for (const Row& r : rows) {
            TestRig rig;
            Game& g = rig.free_round();
            g.shell.screen = r.screen;
            g.round.end_t = r.end_t;
            // Pretends finger 4 is steering. Pausing must let go of it, or the toddler would still
            // be steered by a finger that may have lifted meanwhile.
            g.input.joy_idx = 4;
            g.online.lb_back = Screen::Settings;
            // Daily, party and run state is set all at once, so each row shows whether leaving
            // clears all of it or none of it.
            g.modes.daily = true;
            g.shop.perk = Perk::Sticky;
            g.modes.party.players = 3;
            g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
            if (by_key) key(g, Key::Escape);
            else g.on_lifecycle(Lifecycle::Back);
            EXPECT_EQ(g.shell.screen, r.want) << r.screen;
            EXPECT_FALSE(rig.device.quit) << r.screen;
            if (r.screen == Screen::Play && r.end_t <= 0) {
                EXPECT_EQ(g.input.joy_idx, -1);
            }
            // Going to the title ends the special modes. The perk itself is kept in both cases,
            // but it is in play again only after the modes have been cleared.
            bool home = r.want == Screen::Title;
            EXPECT_EQ(g.modes.daily, !home) << r.screen;
            EXPECT_EQ(g.shop.perk, Perk::Sticky) << r.screen;
            EXPECT_EQ(perk_in_play(g), home ? std::optional<Perk>(Perk::Sticky) : std::nullopt) << r.screen;
            EXPECT_EQ(g.modes.party.empty(), home) << r.screen;
            EXPECT_EQ(g.modes.run.empty(), home) << r.screen;
        }
    }
    // Back on the title quits.
    TestRig rig;
    Game& g = rig.g();
    g.shell.screen = Screen::Shop;
    // The first call goes from the shop to the title and the second leaves the game.
    back(g);
    back(g);
    EXPECT_TRUE(rig.device.quit);
}

TEST(Keys, ScreenActionsAndRepeats) {
    struct Row {
        Screen screen;
        Key k;
        bool party;
        Screen want;
    };
    // Space and Enter agree on the title and the intro. On the pause screen and on a party's
    // results, Enter acts and Space changes nothing.
    const Row rows[] = {
        {Screen::Title, Key::Space, false, Screen::Intro},   {Screen::Title, Key::Enter, false, Screen::Intro},
        {Screen::Results, Key::Enter, false, Screen::Intro}, {Screen::Results, Key::Space, true, Screen::Results},
        {Screen::Results, Key::Enter, true, Screen::PartyNext}, {Screen::Intro, Key::Space, false, Screen::Play},
        {Screen::Intro, Key::Enter, false, Screen::Play},    {Screen::Paused, Key::Enter, false, Screen::Play},
        {Screen::Paused, Key::Space, false, Screen::Paused}, {Screen::Shop, Key::Space, false, Screen::Shop},
    };
    for (const Row& r : rows) {
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = r.screen;
        if (r.party) g.modes.party.players = 2;
        g.shell.results_age = RESULTS_KEY_WAIT;  // long enough on the screen to take keys
        g.draw();  // a key lands on a drawn frame: Enter takes its focused button
        // The repeat is sent before the real press, so a repeat taken by mistake shows up as a
        // screen change here.
        key(g, r.k, true);  // a held key's repeats do nothing
        EXPECT_EQ(g.shell.screen, r.screen) << r.screen;
        key(g, r.k);
        EXPECT_EQ(g.shell.screen, r.want) << r.screen;
    }
}

TEST(Keys, ResultsIgnoreSpaceAndEnterUntilTheyHaveBeenSeen) {
    for (Key k : {Key::Space, Key::Enter}) {
        TestRig rig;
        Game& g = playing(rig);
        // Keys land on drawn frames, whose buttons Enter may press.
        auto step = [&g] {
            g.frame(0.02f);
            g.draw();
        };
        end_round(g, Outcome::Checkout);
        // Screaming through the checkout and on: the presses of the first 0.6 s are dropped.
        int frames = 0;
        // The limit of 400 frames, 8 s of game time, makes a round that never reaches its results
        // fail the assertion below instead of hanging.
        for (; g.shell.screen == Screen::Play && frames < 400; ++frames) {
            key(g, k);
            step();
        }
        ASSERT_EQ(g.shell.screen, Screen::Results);
        // Presses go in at about 0.00 to 0.56 s after the results appear, all under the 0.6 s
        // wait. These 29 steps and the two after the loop add up to 0.62 s, so the last press
        // counts.
        for (int i = 0; i < 29; ++i) {
            key(g, k);
            ASSERT_EQ(g.shell.screen, Screen::Results) << "frame " << i;
            step();
        }
        step();
        step();
        key(g, k);
        EXPECT_EQ(g.shell.screen, Screen::Intro);
    }
}

TEST(Lifecycle, FocusLossPausesExceptDuringTheEndCountdown) {
    for (Lifecycle kind : {Lifecycle::FocusLost, Lifecycle::Pause}) {
        TestRig rig;
        Game& g = playing(rig);
        press(g, 1, O);
        g.on_lifecycle(kind);
        EXPECT_EQ(g.shell.screen, Screen::Paused);
        EXPECT_EQ(g.input.joy_idx, -1);

        // The same game is put back into play, this time to lose focus after its round has ended.
        g.shell.screen = Screen::Play;
        end_round(g, Outcome::Checkout);
        g.on_lifecycle(kind);
        EXPECT_EQ(g.shell.screen, Screen::Play);
        // Losing focus must not stall the countdown: it still has to run out and show the results,
        // within 4 s of game time.
        for (int i = 0; i < 200 && g.shell.screen == Screen::Play; ++i) g.frame(0.02f);
        EXPECT_EQ(g.shell.screen, Screen::Results);
    }
}

TEST(Autopilot, HeadlessRoundTraceShowsTheToddlerMoving) {
    // A scratch data directory: the run saves, and must never touch the real per-user save.
    ScratchDir data;
    // The fixed seed makes the round repeatable. The quotes keep a data path with spaces in one
    // piece, and error output is dropped so that it does not clutter the test log.
    std::string cmd = std::string(SKRUMBLE_BIN) + " --headless --autopilot --seed 3 --trace --data-dir '" + data.path +
                      "' 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::set<std::pair<int, int>> spots;
    // The limits start the wrong way round so that the first traced position sets all four.
    float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
    bool finished = false;
    char buf[4096];
    while (fgets(buf, sizeof buf, f)) {
        // With exceptions turned off, a line that is not JSON comes back as discarded and is
        // skipped.
        auto j = nlohmann::json::parse(buf, nullptr, false);
        if (j.is_discarded()) continue;
        if (j["event"] == "round") finished = true;
        if (j["event"] != "trace") continue;
        float x = j["pp"][0], y = j["pp"][1];
        // Positions are cut to whole units, so a toddler standing still or trembling adds few new
        // spots.
        spots.insert({static_cast<int>(x), static_cast<int>(y)});
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    }
    // Zero means that the program exited normally with code 0. pclose also waits for it to finish.
    EXPECT_EQ(pclose(f), 0);
    EXPECT_TRUE(finished);
    EXPECT_GT(spots.size(), 20u);
    EXPECT_GT(max_y - min_y, 300.0f);
    // Held inside the world by the walls.
    EXPECT_GE(min_x, 20.0f);
    EXPECT_LE(max_x, 700.0f);
    EXPECT_GE(min_y, 20.0f);
    EXPECT_LE(max_y, 2180.0f);
}

// Whose hands the how-to lines speak to: the device's likely ones at start-up, then the last input.
TEST(Hands, FollowTheLastInputAndStartFromTheDevice) {
    for (bool phone : {false, true}) {
        TestRig rig;
        // Has to be set before startup, which picks the first hands from it.
        rig.device.phone = phone;
        rig.g().startup();
        EXPECT_EQ(rig.g().input.hands, phone ? Hands::Touch : Hands::Keys) << phone;
    }
    TestRig rig;
    Game& g = rig.g();
    InputEvent ev;
    struct Step {
        InputEvent::Kind kind;
        int index;
        Vec2 pos;
        Hands want;
    };
    // The order matters. The settled stick follows the mouse, so staying on Keys proves that a
    // zero deflection was ignored. Index 0 is the mouse, which counts as keyboard hands, while the
    // real fingers here have higher indexes. For PadStick, pos holds the deflection.
    const Step steps[] = {
        {InputEvent::Kind::TouchDown, 1, {10, 10}, Hands::Touch},
        {InputEvent::Kind::PadStick, 0, {0.5f, 0}, Hands::Pad},
        {InputEvent::Kind::TouchDown, 0, {10, 10}, Hands::Keys},  // the mouse
        {InputEvent::Kind::PadStick, 0, {0, 0}, Hands::Keys},     // a stick settling back is nobody
        {InputEvent::Kind::PadDown, 0, {}, Hands::Pad},
        {InputEvent::Kind::KeyDown, 0, {}, Hands::Keys},
        {InputEvent::Kind::TouchDown, 3, {10, 10}, Hands::Touch},
    };
    for (const Step& s : steps) {
        // Clears what the previous step left in the event.
        ev = {};
        ev.kind = s.kind;
        ev.index = s.index;
        ev.pos = s.pos;
        g.on_input(ev);
        EXPECT_EQ(g.input.hands, s.want) << static_cast<int>(s.kind) << " " << s.index;
    }
}
