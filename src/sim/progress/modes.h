#pragma once
// The mode being played: its part in setting up a round, and what it keeps as the round plays.

#include <cstdint>

class Game;
struct ModeState;

// The daily's or the party's aisle, seed and twist, the trip's leg and its finale. The daily and
// the party reseed the shared generator.
void set_up_round_mode(Game& g);
// A trip keeps its best combo across its legs.
void note_trip_combo(ModeState& m, int combo);
// The fingerprint of the round's set-up, once start_round has placed the first shoppers.
void keep_setup_hash(ModeState& m, uint64_t hash);
