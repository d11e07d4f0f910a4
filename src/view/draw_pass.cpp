// The draw pass the platform calls after each frame update: the screen in view, drawn through
// the canvas. Of the game's state it changes only what drawing owns: it takes its turns at the
// shared generator, registers the buttons the next taps land on, and counts the frames drawn, by
// which the item atlas is painted (at the second) and handed over.
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "content/palette.h"
#include "view/draw.h"
#include "ports/canvas.h"

Rect whole_screen(const Game& g) {
    const ViewBeyond& b = g.pf.beyond;
    return {-b.left, -b.top, g.shell.vw + b.left + b.right, g.shell.vh + b.top + b.bottom};
}

namespace {
// Past the view's edges the screen gets the backgrounds; past its top in a round, the HUD's band.
void fill_beyond(Game& g, bool band) {
    const ViewBeyond& b = g.pf.beyond;
    if (!b.any() || !g.pf.canvas) return;
    const Rect all = whole_screen(g);
    if (band) {
        g.pf.canvas->rect({all.x, all.y, all.w, b.top + 1.0f}, BG);
    } else {
        g.pf.canvas->rect(all, BG);
    }
}
}  // namespace

void Game::draw() {
    input.btns.clear();
    fill_beyond(*this, false);
    input.btns_screen = shell.screen;
    if (shell.screen == Screen::Title) {
        draw_title(*this);
    } else if (shell.screen == Screen::Intro) {
        draw_world(*this);
        draw_intro(*this);
    } else if (shell.screen == Screen::Play) {
        draw_world(*this);
        fill_beyond(*this, true);
        draw_hud(*this, true);
        if (!powers.picking.empty()) draw_pick(*this);
    } else if (shell.screen == Screen::Paused) {
        draw_world(*this);
        fill_beyond(*this, true);
        draw_hud(*this, false);
        draw_pause(*this);
    } else if (shell.screen == Screen::Results) {
        draw_results(*this);
    } else if (shell.screen == Screen::Shop) {
        draw_shop(*this);
    } else if (shell.screen == Screen::Settings) {
        draw_settings(*this);
    } else if (shell.screen == Screen::Board) {
        draw_board(*this);
    } else if (shell.screen == Screen::Ghost) {
        draw_ghost(*this);
    } else if (shell.screen == Screen::Badges) {
        draw_badges(*this);
    } else if (shell.screen == Screen::TripNext) {
        draw_trip_next(*this);
    } else if (shell.screen == Screen::TripEnd) {
        draw_trip_end(*this);
    } else if (shell.screen == Screen::PartySetup) {
        draw_party_setup(*this);
    } else if (shell.screen == Screen::PartyNext) {
        draw_party_next(*this);
    } else if (shell.screen == Screen::PartyEnd) {
        draw_party_end(*this);
    } else if (shell.screen == Screen::Aisles) {
        draw_aisles(*this);
    } else if (shell.screen == Screen::Moves) {
        draw_moves(*this);
    } else if (shell.screen == Screen::Controls) {
        draw_controls_screen(*this);
    }
    draw_focus(*this);
    draw_scratch.overlay_plan.valid = false;
    // Between rounds the frames have time to spare for the glyphs the next round will want; the
    // first frame goes to the screen as soon as it can.
    if (shell.screen != Screen::Play && shell.frames_drawn > 0) prepare_round_text(*this);
    atlas_frame_done(*this);
    ++shell.frames_drawn;
    if (!settings.calm_on) crude::boil_ahead();
}
