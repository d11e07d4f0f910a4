// The draw pass the platform calls after each frame update: the screen in view, drawn through
// the canvas. It changes no state; it takes its turns at the shared generator and registers the
// buttons the next taps land on.
#include "crude/kit.h"
#include "main/game.h"

void Game::draw() {
    btns.clear();
    if (screen == Screen::Title) {
        draw_title();
    } else if (screen == Screen::Intro) {
        draw_world();
        draw_intro();
    } else if (screen == Screen::Play) {
        draw_world();
        draw_hud(true);
        if (!picking.empty()) draw_pick();
    } else if (screen == Screen::Paused) {
        draw_world();
        draw_hud(false);
        draw_pause();
    } else if (screen == Screen::Results) {
        draw_results();
    } else if (screen == Screen::Shop) {
        draw_shop();
    } else if (screen == Screen::Settings) {
        draw_settings();
    } else if (screen == Screen::Board) {
        draw_board();
    } else if (screen == Screen::Ghost) {
        draw_ghost();
    } else if (screen == Screen::Badges) {
        draw_badges();
    } else if (screen == Screen::TripNext) {
        draw_trip_next();
    } else if (screen == Screen::TripEnd) {
        draw_trip_end();
    } else if (screen == Screen::PartySetup) {
        draw_party_setup();
    } else if (screen == Screen::PartyNext) {
        draw_party_next();
    } else if (screen == Screen::PartyEnd) {
        draw_party_end();
    } else if (screen == Screen::Aisles) {
        draw_aisles();
    } else if (screen == Screen::Moves) {
        draw_moves();
    } else if (screen == Screen::Controls) {
        draw_controls_screen();
    }
    draw_focus();
    // Between rounds the frames have time to spare for the glyphs the next round will want; the
    // first frame goes to the screen as soon as it can.
    if (screen != Screen::Play && frames_drawn > 0) prepare_round_text();
    atlas_frame_done();
    ++frames_drawn;
    if (!calm_on) crude::boil_ahead();
}
