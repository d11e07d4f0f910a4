// Keys moved on the controls screen: a control goes onto the key pressed next, a key another
// control or the game itself uses is refused, reset brings the defaults back, and the save keeps it.
#include <gtest/gtest.h>

#include <fstream>

#include "content/controls.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "test_game.h"

namespace {
// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before a rig reads it. Binary mode keeps the newlines as written.
void write_text(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
// Sends just the press; binding, Escape and the scream are all expected to act on key down.
void key(Game& g, Key k) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = k;
    g.on_input(ev);
}
}  // namespace

TEST(Controls, AKeyPressedAfterTappingAControlIsItsNewKeyAndTheSaveKeepsIt) {
    // Declared outside the block so the directory outlives both rigs: the first one writes the
    // save there and the second one loads it.
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        activate(g, Action::Moves);
        activate(g, Action::Controls);
        ASSERT_EQ(g.shell.screen, Screen::Controls);
        activate(g, "bind:scream");
        key(g, Key::Q);
        EXPECT_EQ(bound(g.input, Control::Scream), Key::Q);
        EXPECT_FALSE(g.input.binding);
        // Left is moved too, which lets the second rig check one control that acts on an event and
        // one that is read as a held key.
        activate(g, "bind:left");
        key(g, Key::Num7);
        key(g, Key::Escape);
        EXPECT_EQ(g.shell.screen, Screen::Moves) << "a bound key ends the wait; Escape then goes back";
    }
    TestRig rig(1, dir.path);
    Game& g = rig.free_round();
    EXPECT_EQ(bound(g.input, Control::Scream), Key::Q);
    EXPECT_EQ(bound(g.input, Control::Left), Key::Num7);
    g.shell.screen = Screen::Play;
    // Space is the scream's default key, so a count of 0 here shows the old binding is gone and
    // not merely joined by Q.
    key(g, Key::Space);
    EXPECT_EQ(g.score.stats[Stat::Screams], 0) << "Space is free now";
    key(g, Key::Q);
    EXPECT_EQ(g.score.stats[Stat::Screams], 1);
    // Movement is read from the set of held keys and not from events, so the key is put there
    // directly. Full left is an x of -1.
    rig.keys.down.insert(Key::Num7);
    EXPECT_LT(input_vector(g).x, -0.99f);
}

TEST(Controls, ClashesAndTheGamesOwnKeysAreRefusedAndResetBringsTheDefaultsBack) {
    TestRig rig;
    Game& g = rig.g();
    g.shell.screen = Screen::Controls;
    struct Row {
        const char* what;
        Key key;
    };
    // Each of these must leave Brown on B, end the wait and post a note.
    const Row refused[] = {{"left's key", Key::A}, {"Enter accepts", Key::Enter}, {"an arrow moves", Key::Up},
                           {"a key the game does not know", Key::Other}};
    for (const Row& r : refused) {
        // Emptied for each row, or a note from the row before would satisfy the check below.
        g.shell.notes.clear();
        activate(g, "bind:brown");
        key(g, r.key);
        EXPECT_EQ(bound(g.input, Control::Brown), Key::B) << r.what;
        EXPECT_FALSE(g.shell.notes.empty()) << r.what << ": the refusal says why";
        EXPECT_FALSE(g.input.binding) << r.what;
    }
    // Escape while waiting only stops waiting.
    activate(g, "bind:brown");
    key(g, Key::Escape);
    EXPECT_EQ(bound(g.input, Control::Brown), Key::B);
    EXPECT_EQ(g.shell.screen, Screen::Controls);
    // A control may keep its own key.
    activate(g, "bind:brown");
    key(g, Key::B);
    EXPECT_EQ(bound(g.input, Control::Brown), Key::B);

    // Two controls are moved off their defaults first, so that the reset has something to undo.
    activate(g, "bind:pause");
    key(g, Key::Tab);
    activate(g, "bind:up");
    key(g, Key::I);
    activate(g, Action::ControlsReset);
    // The index serves as both the Control value and the position in CONTROLS, so the two must
    // keep the same order.
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        EXPECT_EQ(bound(g.input, static_cast<Control>(i)), CONTROLS[i].key) << CONTROLS[i].id;
}

TEST(Controls, AHandEditedSaveFallsBackToTheDefaults) {
    struct Row {
        const char* what;
        const char* lines;
        Key scream, left;
    };
    // A bad key name costs just its own control: with F13 the scream returns to Space while left
    // keeps J. When two controls claim one key, both return to their defaults, Space and A, and
    // neither wins.
    const Row rows[] = {
        {"a key we do not know", "scream = \"F13\"\nleft = \"J\"\n", Key::Space, Key::J},
        {"a fixed key", "scream = \"ENTER\"\n", Key::Space, Key::A},
        {"two controls on one key", "scream = \"J\"\nleft = \"J\"\n", Key::Space, Key::A},
        {"lower case", "scream = \"q\"\n", Key::Q, Key::A},
    };
    for (const Row& r : rows) {
        ScratchDir dir;
        // The save has to be in place before the rig is built. The rounds value shows that a bad
        // controls section does not cost the player the rest of the file.
        write_text(dir.file("save.cfg"), std::string("[progress]\nrounds = 2\n[controls]\n") + r.lines);
        TestRig rig(1, dir.path);
        EXPECT_EQ(rig.g().progress.rounds_played, 2) << r.what;
        EXPECT_EQ(bound(rig.g().input, Control::Scream), r.scream) << r.what;
        EXPECT_EQ(bound(rig.g().input, Control::Left), r.left) << r.what;
    }
}

// How-to lines name the keys the controls are on now, and only for the keys' hands.
TEST(Controls, HowToLinesNameTheKeysTheControlsAreOn) {
    TestRig rig;
    Game& g = rig.g();
    // One buffer serves every call in this test, so text left over from an earlier line would show
    // up in a later comparison.
    std::string out;
    struct Case {
        Hands hands;
        const HandsLine* line;
        const char* want;
    };
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            g.input.hands = c.hands;
            EXPECT_EQ(hands_line(g.input, *c.line, out), c.want);
        }
    };
    check({{Hands::Keys, &WADDLE_HINT, "WASD OR ARROWS TO WADDLE"},
           {Hands::Keys, &BROWN_READY, "CODE BROWN READY (hold B!)"},
           {Hands::Touch, &BROWN_READY, "CODE BROWN READY (hold it!)"},
           {Hands::Pad, &WADDLE_HINT, "STICK OR D-PAD TO WADDLE"}});
    ASSERT_TRUE(rebind(g, Control::Brown, Key::Q));
    // Up is the W of WASD, so moving it changes the first name in the waddle line. The pad's "hold
    // B!" names a pad button and stays the same after Brown moves to Q.
    ASSERT_TRUE(rebind(g, Control::Up, Key::Tab));
    check({{Hands::Keys, &BROWN_READY, "CODE BROWN READY (hold Q!)"},
           // A key with a longer name gets slashes, so the keys still read apart.
           {Hands::Keys, &WADDLE_HINT, "TAB/A/S/D OR ARROWS TO WADDLE"},
           {Hands::Pad, &BROWN_READY, "CODE BROWN READY (hold B!)"}});
    // Reused, the buffer keeps nothing of the longer line before.
    g.input.hands = Hands::Touch;
    EXPECT_EQ(hands_line(g.input, LEAVE_ASK, out), "Press Esc again to leave");
}
