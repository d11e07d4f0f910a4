#pragma once
#include <string>

#ifndef SKRUMBLE_VERSION
#define SKRUMBLE_VERSION "0.1.0"
#endif

// The leaderboard service's base address; a release build sets its own (see README).
#ifndef SKRUMBLE_API_BASE
#define SKRUMBLE_API_BASE "https://board.skrumble.example"
#endif

// The device's local date as YYYY-MM-DD.
std::string local_date_text();
