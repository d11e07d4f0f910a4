#pragma once
// What the save keeps across rounds: stickers, bests, badges, goals and synergies found, the
// daily streak and the trips done.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/node_spares.h"
#include "content/badges.h"
#include "sim/progress/earned_badges.h"

struct ProgressState {
    // Lifetime: every goal ever completed (saved with progress).
    std::set<std::string> goals_done;
    NodeSpares<std::set<std::string>> goal_nodes;
    std::set<std::string> synergies_found;  // lifetime, saved
    NodeSpares<std::set<std::string>> synergy_nodes;
    int total_chaos = 0;
    int stickers = 0;
    int best = 0;
    int rounds_played = 0;
    int stars_ever = 0;
    std::map<std::string, int> aisle_best;
    std::map<std::string, bool> aisles_played;
    std::vector<Badge> new_badges;
    bool reset_armed = false;
    // save.cfg was unreadable at start-up: the next save must not rotate it over the good backup.
    bool save_damaged = false;
    EarnedBadges badges;
    int eggs_total = 0;
    std::optional<Badge> badge_sel;
    // The page of the badges screen showing.
    int badge_page = 0;
    std::string daily_date;  // date of the last scored daily go
    int daily_score = 0;
    int daily_best = 0;
    int streak = 0;
    int streak_best = 0;
    int trips_done = 0;
    int trip_best = 0;
};
