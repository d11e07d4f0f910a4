#include "sim/game.h"
#include "sim/online/online.h"

// Adjective, noun, then the number: the order the draws are made in.
std::string lb_random_code(Game& g) {
    int adj = g.rng.integer() % 16;
    int noun = g.rng.integer() % 16;
    int num = 1 + g.rng.below(99);
    return std::to_string(adj) + "-" + std::to_string(noun) + "-" + std::to_string(num);
}
