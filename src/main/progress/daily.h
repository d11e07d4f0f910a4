#pragma once
// The daily challenge: today's date, its aisle, seed and twist, scoring a go, and the fingerprint
// of a round's set-up.

#include <cstdint>
#include <string>

#include "main/progress/mode_records.h"

class Game;

std::string today(const Game& g);
void start_daily(Game& g);
int day_number(const std::string& d);
DailySummary finish_daily(Game& g, int total, const std::string& d);
uint64_t setup_digest(const Game& g);
// setup_hash as 16 hex digits, as the reports print it.
std::string setup_text(const Game& g);
