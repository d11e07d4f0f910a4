/*
 * These tests press buttons through activate, by id text or by Action, and check what changes.
 * Each sets up progress or a screen on a fresh TestRig, presses, then reads back the screen,
 * notes, settings or sounds. Blip pitches serve as the trace: a button that exists clicks at 1.0,
 * a refusal follows with 0.6, and share and reroll add 1.2. Some tests depend on the order of a
 * chain of presses, such as Daily, Go, Pause, Quit. The last test leaves activate aside and turns
 * presses into ids and back with button_id and press_named.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings_table.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
// The pitches of every blip since the log was last cleared, in order.
std::vector<float> blips(const RecordingAudio& a) {
    std::vector<float> out;
    // Other sounds are left out, so whatever else a press plays does not upset the exact
    // comparisons of pitches.
    for (const auto& p : a.played)
        if (p.name == "blip") out.push_back(p.pitch);
    return out;
}
}  // namespace

TEST(ButtonActions, TitleButtonsActOrRefuse) {
    // Each row is pressed on a fresh game from the title screen, and a screen of Title means that
    // the press opened nothing. The trip rows sit on either side of its threshold, at 5 and 6
    // stars.
    struct Case {
        const char* name;
        int rounds;
        int stars;
        const char* id;
        Screen screen;
        const char* msg;  // "" when nothing is refused
    };
    const Case cases[] = {
        {"first play is the tutorial", 0, 0, "play", Screen::Play, ""},
        {"daily before any round", 0, 0, "daily", Screen::Title, "Play one normal round first!"},
        {"party before any round", 0, 0, "party", Screen::Title, "Play one normal round first!"},
        {"trip one star short", 3, 5, "trip", Screen::Title, "Earn 6 stars to unlock"},
        {"later play picks an aisle", 3, 5, "play", Screen::Aisles, ""},
        {"party after a round", 3, 0, "party", Screen::PartySetup, ""},
        {"daily after a round", 3, 0, "daily", Screen::Intro, ""},
        {"trip at the threshold", 3, 6, "trip", Screen::Intro, ""},
        {"unknown id", 3, 0, "no_such_button", Screen::Title, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig;
        Game& g = rig.g();
        g.progress.rounds_played = c.rounds;
        g.progress.stars_ever = c.stars;
        rig.audio.played.clear();
        const bool known = activate(g, c.id);
        EXPECT_EQ(g.shell.screen, c.screen);
        std::vector<float> b = blips(rig.audio);
        // Every row but the unknown id goes somewhere or says why not.
        EXPECT_EQ(known, c.screen != Screen::Title || *c.msg);
        // The unknown id is the one row with both Title and an empty msg, so it is the one for
        // which activate must return false.
        if (!known) {
            EXPECT_TRUE(b.empty()) << "an id no button has does nothing, not even the click";
            continue;
        }
        ASSERT_FALSE(b.empty());
        EXPECT_FLOAT_EQ(b.front(), 1.0f);
        if (*c.msg) {
            // The click comes before the verdict, so a refusal is exactly these two pitches in
            // this order.
            EXPECT_EQ(b, (std::vector<float>{1.0f, 0.6f}));
            ASSERT_EQ(g.shell.notes.size(), 1u);
            EXPECT_EQ(g.shell.notes[0].s, c.msg);
            EXPECT_EQ(g.shell.notes[0].col, PINK);
            // A refusal must leave no mode half started behind the title screen.
            EXPECT_FALSE(g.modes.daily);
            EXPECT_TRUE(g.modes.party.empty());
            EXPECT_TRUE(g.modes.run.empty());
        } else {
            EXPECT_TRUE(g.shell.notes.empty());
            // A press that succeeds may add blips of its own after the click, so just the
            // refusal's pitch is ruled out.
            EXPECT_EQ(std::count(b.begin(), b.end(), 0.6f), 0);
        }
    }
}

TEST(ButtonActions, TutorialStartsStraightIntoPlayInAnOpenAisle) {
    // A new game has no stars. Zindle is open to it and Checkout, which takes 30, is not, yet the
    // tutorial must end up in Zindle from either.
    for (const Aisle picked : {Aisle::Zindle, Aisle::Checkout}) {
        SCOPED_TRACE(picked);
        TestRig rig;
        Game& g = rig.g();
        g.round.aisle = picked;
        activate(g, Action::Play);
        EXPECT_TRUE(g.round.tut);
        EXPECT_EQ(g.shell.screen, Screen::Play);
        EXPECT_EQ(g.round.aisle, Aisle::Zindle);
        EXPECT_FALSE(g.score.pa.s.empty());
    }
}

TEST(ButtonActions, RefusalFloatsForOneSecondOfFrames) {
    TestRig rig;
    Game& g = rig.g();
    activate(g, Action::Daily);
    ASSERT_EQ(g.shell.notes.size(), 1u);
    // Drawing never ages it; the frame clock does.
    for (int i = 0; i < 100; ++i) g.draw();
    ASSERT_EQ(g.shell.notes.size(), 1u);
    // Ten frames of 0.05 s use up half of the note's second. The eleven after them bring the total
    // to 1.05 s, one frame past the end, so that rounding in the sum cannot keep the note alive.
    for (int i = 0; i < 10; ++i) g.frame(0.05f);
    ASSERT_EQ(g.shell.notes.size(), 1u);
    EXPECT_NEAR(g.shell.notes[0].t, 0.5f, 1e-4f);
    for (int i = 0; i < 11; ++i) g.frame(0.05f);
    EXPECT_TRUE(g.shell.notes.empty());
}

TEST(ButtonActions, AisleCardsStartOnlyWhenOpen) {
    struct Case {
        int stars;
        bool starts;
    };
    // 29 and 30 stars lie on either side of what Checkout costs to open.
    for (Case c : {Case{29, false}, Case{30, true}}) {
        SCOPED_TRACE(c.stars);
        TestRig rig;
        Game& g = rig.g();
        g.progress.rounds_played = 4;
        g.progress.stars_ever = c.stars;
        // Left over from an earlier choice, the daily flag must be cleared by pressing an aisle
        // card even when that card is closed.
        g.modes.daily = true;
        g.shell.screen = Screen::Aisles;
        rig.audio.played.clear();
        activate(g, "aisle:checkout");
        EXPECT_FALSE(g.modes.daily);
        // A closed aisle refuses by sound alone, unlike the title buttons, which also float a
        // note.
        EXPECT_TRUE(g.shell.notes.empty());
        if (c.starts) {
            EXPECT_EQ(g.shell.screen, Screen::Intro);
            EXPECT_EQ(g.round.aisle, Aisle::Checkout);
            EXPECT_EQ(blips(rig.audio), std::vector<float>{1.0f});
        } else {
            EXPECT_EQ(g.shell.screen, Screen::Aisles);
            EXPECT_EQ(g.round.aisle, Aisle::Zindle);
            EXPECT_EQ(blips(rig.audio), (std::vector<float>{1.0f, 0.6f}));
        }
    }
}

TEST(ButtonActions, QuittingADailyFromPauseGivesThePerkBack) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 3;
    g.shop.perk = Perk::Lungs;
    activate(g, Action::Daily);
    ASSERT_TRUE(g.modes.daily);
    // A daily is played without the perk chosen in the shop, so none is in play until Quit ends
    // it.
    EXPECT_EQ(perk_in_play(g), std::nullopt);
    // Daily stops at the intro, and Go moves on to play so that there is a round to pause.
    activate(g, Action::Go);
    activate(g, Action::Pause);
    ASSERT_EQ(g.shell.screen, Screen::Paused);
    activate(g, Action::Quit);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    EXPECT_EQ(perk_in_play(g), Perk::Lungs);
    EXPECT_FALSE(g.modes.daily);
}

TEST(ButtonActions, ShareAndRerollClickTwice) {
    for (const char* id : {"share", "reroll"}) {
        SCOPED_TRACE(id);
        TestRig rig;
        Game& g = rig.g();
        // id is a plain char pointer, so it is wrapped in a string to compare the text and not the
        // addresses.
        g.shell.screen = id == std::string("share") ? Screen::Results : Screen::Board;
        // The code is copied before the press because reroll replaces it.
        std::string code = g.online.lb_code;
        rig.audio.played.clear();
        activate(g, id);
        EXPECT_EQ(blips(rig.audio), (std::vector<float>{1.0f, 1.2f}));
        if (id == std::string("share")) {
            EXPECT_EQ(rig.device.clipboard, share_text(g));
            EXPECT_FLOAT_EQ(g.shell.share_t, 2.5f);
        } else {
            EXPECT_NE(g.online.lb_code, code);
        }
    }
}

TEST(ButtonActions, ResetNeedsTwoTapsAndLeavingDisarms) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    g.progress.stickers = 300;
    activate(g, Action::Settings);
    activate(g, Action::Reset);
    EXPECT_TRUE(g.progress.reset_armed);
    EXPECT_EQ(g.progress.rounds_played, 5);
    // Leaving in between disarms, so the next tap only arms again.
    activate(g, Action::Moves);
    EXPECT_FALSE(g.progress.reset_armed);
    activate(g, Action::Settings);
    // Had the first tap's arming outlived the visit to the moves screen, this tap would already
    // wipe the progress.
    activate(g, Action::Reset);
    EXPECT_EQ(g.progress.rounds_played, 5);
    activate(g, Action::Reset);
    EXPECT_FALSE(g.progress.reset_armed);
    EXPECT_EQ(g.progress.rounds_played, 0);
    EXPECT_EQ(g.progress.stickers, 0);
    EXPECT_EQ(g.shell.screen, Screen::Settings);
}

TEST(ButtonActions, BuzzToggleVibratesOnlyWhenSwitchedOn) {
    TestRig rig;
    rig.device.phone = true;
    Game& g = rig.g();
    g.settings.haptics_on = false;
    activate(g, "buzz");
    EXPECT_TRUE(g.settings.haptics_on);
    EXPECT_EQ(rig.device.vibrations, std::vector<int>{60});
    activate(g, "buzz");
    EXPECT_FALSE(g.settings.haptics_on);
    // The list still holds the one 60 from switching on, so switching off added no buzz.
    EXPECT_EQ(rig.device.vibrations, std::vector<int>{60});
}

TEST(ButtonActions, SoundToggleMutesTheMasterOutput) {
    TestRig rig;
    Game& g = rig.g();
    activate(g, "sound");
    EXPECT_FALSE(g.settings.sound_on);
    // The saved setting and the output's mute are separate, so both have to follow the button.
    EXPECT_TRUE(rig.audio.muted);
    activate(g, "sound");
    EXPECT_FALSE(rig.audio.muted);
}

TEST(ButtonActions, GoAnnouncesTheAislesOwnLine) {
    for (const char* a : {"zindle", "frozen", "produce", "checkout"}) {
        SCOPED_TRACE(a);
        TestRig rig;
        Game& g = rig.g();
        // 40 stars are more than the 30 Checkout needs, so a locked aisle does not get in the way.
        g.progress.stars_ever = 40;
        rig.free_round(a);
        activate(g, Action::Go);
        EXPECT_EQ(g.shell.screen, Screen::Play);
        const auto& pool = aisle_pa(a);
        // Any line from the aisle's pool will do, so the test does not depend on which one is
        // drawn.
        EXPECT_NE(std::find(pool.begin(), pool.end(), g.score.pa.s), pool.end()) << g.score.pa.s;
    }
    // The addresses are compared, so Zindle must hand back PA_START itself and not an equal list.
    EXPECT_EQ(&aisle_pa("zindle"), &PA_START);
}

TEST(ButtonActions, PauseIsRefusedDuringTheEndCountdown) {
    TestRig rig;
    Game& g = rig.free_round();
    activate(g, Action::Go);
    g.input.joy_idx = 2;
    // Above zero the end countdown is running: the pause is refused and the stick stays held by
    // finger 2. At zero the same press pauses and lets the stick go.
    g.round.end_t = 1.0f;
    activate(g, Action::Pause);
    EXPECT_EQ(g.shell.screen, Screen::Play);
    EXPECT_EQ(g.input.joy_idx, 2);
    g.round.end_t = 0.0f;
    activate(g, Action::Pause);
    EXPECT_EQ(g.shell.screen, Screen::Paused);
    EXPECT_EQ(g.input.joy_idx, -1);
}

TEST(ButtonActions, StaleBoostCardDoesNothing) {
    TestRig rig;
    Game& g = rig.free_round();
    activate(g, Action::Go);
    g.powers.picking = {Boost::Butter, Boost::Keeper};
    activate(g, "boost:spring");
    EXPECT_TRUE(g.powers.boosts.empty());
    EXPECT_EQ(g.powers.picking.size(), 2u);
}

// A button's id is the one text the autopilot, the captures and the focus ring know it by: every
// press comes back from its id, and an id no button has names nothing.
TEST(ButtonActions, EveryPressComesBackFromItsIdAndAStrangeIdIsNone) {
    std::vector<Press> all;
    // This loop covers the values below Action::Item. An Action placed at Item or later is tested
    // only if one of the lines after this adds a press for it.
    for (int a = 0; a < static_cast<int>(Action::Item); ++a) all.emplace_back(static_cast<Action>(a));
    for (const ShopItem& o : OUTFITS) all.push_back(item_press(o));
    for (const ShopItem& p : PERKS) all.push_back(item_press(p));
    for (ShopTab t : {ShopTab::Outfits, ShopTab::Perks}) all.push_back(tab_press(t));
    for (std::size_t i = 0; i < BOOSTS.size(); ++i) all.push_back(boost_press(static_cast<Boost>(i)));
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) all.push_back(bind_press(static_cast<Control>(i)));
    for (int row : {1, 2, 10}) all.push_back(watch_press(row));
    for (std::size_t i = 0; i < BADGES.size(); ++i) all.push_back(badge_press(static_cast<Badge>(i)));
    for (std::size_t i = 0; i < aisles().size(); ++i) all.push_back(aisle_press(static_cast<Aisle>(i)));
    for (const SettingDef& s : SETTINGS) all.push_back(setting_press(s));
    // A set drops duplicates, so its size falls short of the list's if two presses share an id.
    std::set<std::string> ids;
    for (Press p : all) {
        const std::string id = button_id(p);
        EXPECT_EQ(press_named(id), p) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), all.size()) << "no two buttons share an id";

    // The round trip above would still pass if an id were respelled in both directions at once.
    // These fixed texts pin the spelling itself.
    const std::pair<Press, const char*> texts[] = {
        {item_press(OUTFITS[0]), "item:bib"}, {item_press(PERKS[0]), "item:lungs"},
        {tab_press(ShopTab::Perks), "tab_perks"}, {party_press(3), "party_3"},
        {watch_press(12), "watch:12"}, {badge_press(Badge::Gary), "badge:gary"},
        {aisle_press(Aisle::Frozen), "aisle:frozen"}, {bind_press(Control::Pause), "bind:pause"},
        {setting_press(*setting_def("sound")), "sound"}, {Action::AssistOffer, "assist_offer"},
    };
    for (const auto& [p, id] : texts) EXPECT_EQ(button_id(p), id);

    // These are near misses: a prefix with nothing after it, a known prefix with an unknown name,
    // a row number with a stray letter on either side, and Play with a capital, since ids are
    // matched by case.
    for (const char* id : {"", "nope", "item:", "item:zz", "tab_", "tab_shoes", "boost:", "boost:lava_or_whatever",
                           "bind:jump", "watch:", "watch:x1", "watch:1x", "badge:nope", "aisle:moon", "Play"})
        EXPECT_EQ(press_named(id), std::nullopt) << '"' << id << '"';
}
