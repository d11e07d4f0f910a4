#include "sim/game.h"
#include "sim/shell/input.h"
#include "sim/record/replay_feed.h"

Game::Game(Platform platform) : pf(platform) { reset_controls(*this); }

// Here, where a ghost round's player is a whole type.
Game::~Game() = default;
