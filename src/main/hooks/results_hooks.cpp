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
