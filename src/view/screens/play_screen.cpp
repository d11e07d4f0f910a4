// A round in play: the world, the HUD in its band, and a boost offer over both while one is up.
#include "sim/game.h"
#include "view/draw.h"
#include "view/screen_draws.h"

namespace {
void draw_play(Game& g) {
    draw_world(g);
    fill_beyond(g, true);
    draw_hud(g, true);
    if (!g.powers.picking.empty()) draw_pick(g);
}
}  // namespace

// Its frames are the round's own: the next round's glyphs wait for the screens between rounds.
constinit const ScreenDraw PLAY_DRAW{.screen = Screen::Play, .draw = draw_play, .spares_frames = false};
