#pragma once
// What each screen does with the frame and the player's hands: the frame step, the input code and
// back look the screen up here rather than asking which screen it is. Each screen (or family of
// screens) fills its rules in its own file beside this one; how a screen is drawn is the view's
// (src/view/screen_draws.h), as the simulation may not call the view. A tap on a button does what
// its id says wherever it is drawn (actions.cpp); the rules hold what a screen does besides.

#include <string>
#include <string_view>

#include "base/vec2.h"
#include "ports/input_event.h"
#include "sim/shell/input.h"
#include "sim/shell/screen.h"

class Game;

// The results' age and the title's wait for a second back run on their own screens only: on every
// other they stand at nought. A screen with nothing else to update takes this.
void rest_clocks(Game& g, float dt);
// Enter on a menu: the button the focus ring is on, if any.
void press_focused(Game& g, bool ring_was_shown);

struct ScreenRules {
    Screen screen;
    // Each frame while the screen is up.
    void (*update)(Game& g, float dt) = rest_clocks;
    // Back: the phone's back button, and what Escape and the pad's east do unless escape says otherwise.
    void (*back)(Game& g) = nullptr;
    void (*escape)(Game& g) = ::back;
    // The game losing focus or going to the background.
    void (*hidden)(Game& g) = nullptr;
    // The keys and the pad steer the toddler here; on every other screen they walk the focus ring.
    bool steers = false;
    // The pause's key and the pad's start go back here (pausing or resuming); elsewhere start is Enter.
    bool pauses = false;
    // A first look at every key, before the ring and the controls: true when it took the key.
    bool (*takes_key)(Game& g, Key k) = nullptr;
    // The scream's key.
    void (*scream)(Game& g) = nullptr;
    // Enter, told whether the ring had shown before this press.
    void (*enter)(Game& g, bool ring_was_shown) = press_focused;
    // Where the focus ring starts when nothing is focused yet: a button id, "" for the biggest.
    std::string (*ring_start)(const Game& g) = nullptr;
    // Whether a touch landing on a button (nullptr for none) is heard at all.
    bool (*hears_tap)(const Game& g, const ButtonHit* hit) = nullptr;
    // A touch landing on no button.
    void (*bare_tap)(Game& g, int idx, Vec2 pos) = nullptr;
};

// The rules of s; a screen past the enum's end gets rules that do nothing.
const ScreenRules& screen_rules(Screen s);

// One per screen, in the files of their families.
extern const ScreenRules TITLE_RULES, AISLES_RULES, SHOP_RULES, SETTINGS_RULES, BADGES_RULES, MOVES_RULES,
    CONTROLS_RULES;
extern const ScreenRules INTRO_RULES, PLAY_RULES, PAUSED_RULES, RESULTS_RULES;
extern const ScreenRules BOARD_RULES, GHOST_RULES;
extern const ScreenRules TRIP_NEXT_RULES, TRIP_END_RULES, PARTY_SETUP_RULES, PARTY_NEXT_RULES, PARTY_END_RULES;
