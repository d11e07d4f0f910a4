// Until Mum lands.
#include "main/game.h"

// Only mum_say has an effect: it stores the line and its timer.
void Game::update_mum(float) {}
void Game::mum_trip() {}
void Game::noise(Vec2, float) {}
void Game::mum_say(const std::string& line) {
    mum.line = line;
    mum.line_t = 2.6f;
}
