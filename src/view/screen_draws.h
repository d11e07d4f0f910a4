#pragma once
// How each screen is drawn. Each screen's own file in menus/ or screens/ fills its entry (its
// buttons are registered while it draws) and the draw pass looks the screen up here, in the
// order of the Screen enum. What a screen does with the frame and the player's hands is the
// simulation's table (sim/shell/screen_rules.h), which cannot call the view.

#include "sim/shell/screen.h"

class Game;

struct ScreenDraw {
    Screen screen;
    void (*draw)(Game& g) = nullptr;
    // Its frames have time to spare for the glyphs the next round will want: every screen but play.
    bool spares_frames = true;
};

// How s is drawn; a screen past the enum's end draws nothing.
const ScreenDraw& screen_draw(Screen s);

extern const ScreenDraw TITLE_DRAW, AISLES_DRAW, INTRO_DRAW, PLAY_DRAW, PAUSED_DRAW, RESULTS_DRAW, SHOP_DRAW,
    SETTINGS_DRAW, BOARD_DRAW, GHOST_DRAW, BADGES_DRAW, TRIP_NEXT_DRAW, TRIP_END_DRAW, PARTY_SETUP_DRAW,
    PARTY_NEXT_DRAW, PARTY_END_DRAW, MOVES_DRAW, CONTROLS_DRAW;
