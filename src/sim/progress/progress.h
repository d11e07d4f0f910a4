#pragma once
// Finishing a round, the save file, and the results, ranks and share card made from it.

#include <string>

#include "content/badges.h"

class Config;
class Game;

void finish_round(Game& g);
std::string rank_for(int c);
// Awards a badge; safe to call any number of times.
void award(Game& g, Badge id);
// Writes the whole save file; wiping progress leaves the saving to the caller.
void save_game(Game& g);
// Everything save_game writes, as the file's sections.
Config save_record(const Game& g);
void load_game(Game& g);
void save_controls(const Game& g, Config& c);
void load_controls(Game& g, const Config& c);
void reset_progress(Game& g);
// Whether a save file has been written or read in this data directory.
bool save_exists(const Game& g);
std::string share_text(const Game& g);
// Makes the share card and hands it to the platform with the share text.
void share_card(Game& g);
