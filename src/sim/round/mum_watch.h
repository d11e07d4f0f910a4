#pragma once
// Watching the toddler: Mum's suspicion and strikes, what gave the toddler away, and her chatter.
// Mum herself, walking the aisle, is the game's `mum`.

#include <string>
#include <vector>

#include "base/tally.h"
#include "content/bust_lines.h"
#include "sim/round/actors.h"

struct MumWatch {
    float suspicion = 0.0f;
    int strikes = 0;
    float timeout_t = 0.0f;
    bool noodle_used = false;
    // What the count that busted the toddler caught; whether a tattle last raised her suspicion.
    BustReason bust_reason = BustReason::None;
    bool alarm_by_tattle = false;
    std::vector<std::string> chat_arc;
    int chat_i = 0;
    std::vector<std::string> mum_ups;
    std::string last_crime = "existing";
    Tally crimes;
};
