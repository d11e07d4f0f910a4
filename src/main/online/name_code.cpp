#include "main/game.h"

// Adjective, noun, then the number: the order the draws are made in.
std::string Game::lb_random_code() {
    int adj = rng.integer() % 16;
    int noun = rng.integer() % 16;
    int num = 1 + rng.below(99);
    return std::to_string(adj) + "-" + std::to_string(noun) + "-" + std::to_string(num);
}
