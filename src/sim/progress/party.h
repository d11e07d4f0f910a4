#pragma once
// The pass-and-play party: its turns and its ranking.

#include <vector>

class Game;
struct ModeState;

void start_party(Game& g, int n);
bool party_done(const ModeState& modes);
// Player indices by score, highest first; equal scores keep turn order.
std::vector<int> party_ranking(const Game& g);
// The top two of the ranking scored the same.
bool party_tied(const Game& g);
void leave_party(Game& g);
