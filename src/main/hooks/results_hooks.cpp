// Until results, the save file and the round's cards land.
#include "main/game.h"

void Game::finish_round() {
    ++rounds_played;
    stars_ever += stars;
    screen = "results";
}
void Game::load_game() {}
bool Game::save_exists() const { return false; }
void Game::draw_results() {}
void Game::draw_settings() {}
void Game::draw_intro() {}
void Game::draw_pause() {}
void Game::save_game() {}
void Game::reset_progress() {
    total_chaos = 0;
    stickers = 0;
    best = 0;
    rounds_played = 0;
    stars_ever = 0;
    goals_done.clear();
    aisle_best.clear();
    outfit.clear();
    perk.clear();
    aisle = "zindle";
}
std::string Game::share_text() const { return "Aisle Zindle Skrumble"; }
