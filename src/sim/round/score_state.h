#pragma once
// Scoring and what it shows: chaos, combos, stars, goals, the PA, stamps, pops, particles and
// sound captions.

#include <string>
#include <utility>
#include <vector>

#include "content/round_stats.h"
#include "sim/round/caption_records.h"
#include "sim/round/score_records.h"

struct ScoreState {
    float chaos = 0.0f;
    int combo = 0;
    float combo_t = 0.0f;
    int stars = 0;
    std::vector<std::pair<float, float>> recent;  // (elapsed, deniable chaos)
    std::vector<int> tiers_hit;
    RoundStats stats;
    std::vector<Goal> goals;
    int list_i = 0;
    PaLine pa;
    float pa_idle = 0.0f;
    // The PA box and the hints moved to keep off the toddler and Mum: the PA up under the goal
    // chips, the teaching and warning lines down, the early rounds' how-to line up.
    bool pa_high = false, hints_low = false, how_to_high = false;
    std::vector<Stamp> stamps;
    // Stamps shown and gone, kept for the room in their strings.
    std::vector<Stamp> spent_stamps;
    std::vector<Pop> pops;
    // Badges the round awards. Which badges a player already has is theirs, not the round's, so
    // these stand apart: no other pop merges with them, makes way for them or is pushed out by them.
    std::vector<Pop> badge_pops;
    // Pops gone from the screen, kept for the room in their strings.
    std::vector<Pop> spent_pops;
    std::vector<Particle> parts;
    float hitstop = 0.0f;
    float slowmo = 0.0f;
    // Where a pop's text is put together from pieces before pop() copies it.
    std::string pop_text;
    // Sound captions: the word of sound id at world point at, for at least life seconds.
    std::vector<Caption> captions;
    int caption_n = 0;
};
