// The draw pass the platform calls after each frame update: the screen in view, drawn through
// the canvas. It changes no state; it takes its turns at the shared generator and registers the
// buttons the next taps land on.
#include "crude/kit.h"
#include "main/game.h"

void Game::draw() {
    btns.clear();
    if (screen == "title") {
        draw_title();
    } else if (screen == "intro") {
        draw_world();
        draw_intro();
    } else if (screen == "play") {
        draw_world();
        draw_hud(true);
        if (!picking.empty()) draw_pick();
    } else if (screen == "paused") {
        draw_world();
        draw_hud(false);
        draw_pause();
    } else if (screen == "results") {
        draw_results();
    } else if (screen == "shop") {
        draw_shop();
    } else if (screen == "settings") {
        draw_settings();
    } else if (screen == "board") {
        draw_board();
    } else if (screen == "ghost") {
        draw_ghost();
    } else if (screen == "badges") {
        draw_badges();
    } else if (screen == "trip_next") {
        draw_trip_next();
    } else if (screen == "trip_end") {
        draw_trip_end();
    } else if (screen == "party_setup") {
        draw_party_setup();
    } else if (screen == "party_next") {
        draw_party_next();
    } else if (screen == "party_end") {
        draw_party_end();
    } else if (screen == "aisles") {
        draw_aisles();
    } else if (screen == "moves") {
        draw_moves();
    } else if (screen == "controls") {
        draw_controls_screen();
    }
    draw_focus();
    // Between rounds the frames have time to spare for the glyphs the next round will want; the
    // first frame goes to the screen as soon as it can.
    if (screen != "play" && frames_drawn > 0) prepare_round_text();
    atlas_frame_done();
    ++frames_drawn;
    if (!calm_on) crude::boil_ahead();
}
