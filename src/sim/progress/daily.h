#pragma once
// The daily challenge: today's date, its aisle, seed and twist, scoring a go, and the fingerprint
// of a round's set-up.

#include <cstdint>
#include <string>

#include "content/aisles.h"
#include "content/twists.h"
#include "sim/progress/mode_records.h"

class Game;
struct ModeState;

// The daily of a date, the same on every installation: its seed, and the aisle and twist drawn from it.
uint64_t daily_seed(const std::string& date);
Aisle daily_aisle(const std::string& date);
Twist daily_twist(const std::string& date);

std::string today(const Game& g);
void start_daily(Game& g);
int day_number(const std::string& d);
DailySummary finish_daily(Game& g, int total, const std::string& d);
uint64_t setup_digest(const Game& g);
// setup_hash as 16 hex digits, as the reports print it.
std::string setup_text(const ModeState& modes);
