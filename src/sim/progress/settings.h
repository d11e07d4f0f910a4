#pragma once
// Settings as the round and the settings screen read them.

class Game;

// Assist as the round plays it: set aside in a fair round, like the perks.
bool assist_in_play(const Game& g);
// The speed a round runs at: the chosen one in a free round, full speed in a fair one.
float speed_in_play(const Game& g);
