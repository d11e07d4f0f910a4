#pragma once
// Powers, prizes and boosts in the round being played.

#include <optional>
#include <vector>

#include "content/powers.h"
#include "sim/round/power_records.h"

struct PowerState {
    std::vector<Prize> prizes;
    float prize_cd = 6.0f;
    std::optional<Power> power;  // none running
    float power_t = 0.0f;
    std::vector<Boost> boosts;
    std::vector<Boost> picking;
    int pick_combo = 0;
    std::vector<Domino> dominoes;
    std::vector<int> dominoes_due;  // update_dominoes' scratch, kept for its room
    float spin_run = 0.0f;
    float spin_t = 0.0f;
    float spin_cd = 0.0f;
    // The powers granted this round, in order, for the round report.
    std::vector<Power> powers_taken;
};
