#include "main/game.h"

Game::Game(Platform platform) : pf(platform) { reset_controls(); }
