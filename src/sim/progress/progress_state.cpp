// The progress area's small steps, for a round to go through as it plays and starts.
#include "content/badges.h"
#include "content/powers.h"
#include "content/round_room.h"
#include "sim/progress/progress.h"
#include "sim/progress/progress_state.h"

void count_egg(ProgressState& p) { ++p.eggs_total; }

void note_goal_done(ProgressState& p, std::string_view id) { p.goal_nodes.insert(p.goals_done, id); }

bool note_synergy_found(ProgressState& p, std::string_view name) {
    return p.synergy_nodes.insert(p.synergies_found, name);
}

void earn_stickers(ProgressState& p, int n) { p.stickers += n; }

void make_progress_room(ProgressState& p, std::size_t goals) {
    // Room for the whole badge table, so listing each badge at most once in a round never
    // reallocates.
    p.new_badges.reserve(BADGES.size());
    // The caller gives the number of goals, while the synergies below get room for their whole
    // table.
    p.goal_nodes.fill(goals, LINE_ROOM);
    p.synergy_nodes.fill(SYNERGIES.size(), LINE_ROOM);
}

void reset_progress_for_round(ProgressState& p) {
    // Clearing a vector keeps its capacity, so room reserved earlier is still there.
    p.new_badges.clear();
    p.reset_armed = false;
}
