// Until the synthesizer lands.
#include "main/game.h"

void Game::build_sound_bank() {}
void Game::play(const std::string&, float) {}
void Game::buzz(int) {}
