#include "main/game.h"
#include "main/shell/input.h"
#include "replay/replay_player.h"

Game::Game(Platform platform) : pf(platform) { reset_controls(*this); }

// Here, where a ghost round's player is a whole type.
Game::~Game() = default;
