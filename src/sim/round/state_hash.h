#pragma once
#include <cstdint>

class Game;

// A fingerprint of where a game stands, down to the last bit of every float that steers the
// round and the position of the shared generator. Two runs that played the same hash the same;
// the determinism tests pin it, and a replay checker can compare runs with it.
uint64_t state_hash(const Game& g);
