#pragma once
// Finishing a round, the save file, and the results, ranks and share card made from it.

#include <cstddef>
#include <string>
#include <string_view>

#include "content/badges.h"

class Config;
class Game;
struct InputState;
struct ProgressState;

// What a round adds to the lifetime record as it plays: an egg broken, a goal done, a synergy
// found (true the first time), stickers earned.
void count_egg(ProgressState& p);
void note_goal_done(ProgressState& p, std::string_view id);
bool note_synergy_found(ProgressState& p, std::string_view name);
void earn_stickers(ProgressState& p, int n);
// Reserves what a round's frames fill: its new badges, and the spare nodes of the lifetime sets.
void make_progress_room(ProgressState& p, std::size_t goals);
// A round starts with no badge new in it and the wipe no longer armed.
void reset_progress_for_round(ProgressState& p);

void finish_round(Game& g);
std::string rank_for(int c);
// Awards a badge; safe to call any number of times.
void award(Game& g, Badge id);
// Writes the whole save file; wiping progress leaves the saving to the caller.
void save_game(Game& g);
// Everything save_game writes, as the file's sections.
Config save_record(const Game& g);
void load_game(Game& g);
void save_controls(const InputState& input, Config& c);
void load_controls(Game& g, const Config& c);
void reset_progress(Game& g);
// Whether a save file has been written or read in this data directory.
bool save_exists(const Game& g);
std::string share_text(const Game& g);
// Makes the share card and hands it to the platform with the share text.
void share_card(Game& g);
