#pragma once
// The mode being played: daily, trip, party or finale, the twist, and the last round's result.

#include <cstdint>
#include <optional>
#include <string>

#include "content/twists.h"
#include "sim/progress/mode_records.h"

struct ModeState {
    bool daily = false;
    TripRun run;
    PartyState party;
    bool finale = false;
    std::optional<Twist> twist;
    std::string daily_run_date;
    bool daily_scored = false;
    RoundResult result;
    // Busted rounds in a row this session, party rounds aside; the results suggest Assist after a few.
    int busts_in_row = 0;
    // The fingerprint of the round's set-up, taken when start_round has placed the first
    // shoppers: equal on every installation for the same daily or party round.
    uint64_t setup_hash = 0;
};
