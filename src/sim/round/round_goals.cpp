// The round's three goals: how they are picked and how events complete them.
#include <algorithm>
#include <set>
#include <string>

#include "content/aisles.h"
#include "content/goals.h"
#include "content/items.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"
#include "sim/progress/progress.h"

namespace {
// Chooses up to three goals for the round and advances them as events arrive. pick_goals filters
// the goal table by what the store stocks and by aisle, and fresh_first orders the candidates so
// that unfinished ones come first. Play then reports through goal_event, which counts progress,
// records a finished goal in the saved progress and pays for it.
bool any_edible(const std::set<ItemKind, ItemKindByName>& kinds) {
    for (ItemKind k : kinds)
        if (item_def(k).edible > 0) return true;
    return false;
}
}  // namespace

std::vector<GoalDef> fresh_first(Game& g, const std::vector<GoalDef>& list) {
    // A fair round ignores which goals the player has finished, so saved progress does not affect
    // the order.
    if (fair(g.modes)) {
        std::vector<GoalDef> all = list;
        g.rng.shuffle(all);
        return all;
    }
    std::vector<GoalDef> fresh, old;
    for (const GoalDef& d : list) (g.progress.goals_done.count(std::string(d.id)) ? old : fresh).push_back(d);
    g.rng.shuffle(fresh);
    g.rng.shuffle(old);
    fresh.insert(fresh.end(), old.begin(), old.end());
    return fresh;
}

void pick_goals(Game& g) {
    std::vector<GoalDef> pool;
    // With no goal finished yet, the player gets a fixed set of three, without the stock check.
    if (g.progress.goals_done.empty() && !fair(g.modes)) {
        pool = {goal_row("peekaboo"), goal_row("topple"), goal_row("snack")};
    } else {
        // Only goals this store, twist included, lets a player finish.
        const std::set<ItemKind, ItemKindByName> kinds = stocked_kinds(g);
        auto offerable = [&](const GoalDef& d) {
            if (d.kind) return kinds.count(*d.kind) > 0;
            if (d.ev == GoalEvent::Flour) return kinds.count(ItemKind::Flour) > 0;
            if (d.ev == GoalEvent::Eat) return any_edible(kinds);
            // A second sugar rush while one runs: candy does it, or any snack on a free-samples day.
            if (d.ev == GoalEvent::Sugar2)
                return g.modes.twist == Twist::Sugar ? any_edible(kinds) : kinds.count(ItemKind::Candy) > 0;
            return true;
        };
        const Aisle here = aisle_named(g.round.AI->id);
        std::vector<GoalDef> general, own;
        for (const GoalDef& d : GOALS) {
            if (!offerable(d)) continue;
            // A goal's aisle is written as its name; none means every aisle.
            const bool anywhere = d.aisle.empty();
            // In Zindle its own goals join the general pool, so they escape the limit of two
            // below. Goals of other aisles fall through both tests and are dropped.
            if (anywhere || (here == Aisle::Zindle && aisle_named(d.aisle) == Aisle::Zindle)) general.push_back(d);
            else if (aisle_named(d.aisle) == here) own.push_back(d);
        }
        general = fresh_first(g, general);
        if (here != Aisle::Zindle) {
            own = fresh_first(g, own);
            // At most two come from the aisle, leaving the third place to a general goal. With
            // none of its own, all three are general.
            if (own.size() > 2) own.resize(2);
            pool = own;
        }
        pool.insert(pool.end(), general.begin(), general.end());
    }
    g.score.goals.clear();
    // A short pool gives fewer than three goals.
    for (std::size_t i = 0; i < pool.size() && i < 3; ++i) g.score.goals.push_back({pool[i], 0, false});
}

void goal_event(Game& g, GoalEvent ev, int n) { goal_event(g, ev, std::nullopt, n); }

void goal_event(Game& g, GoalEvent ev, std::optional<ItemKind> kind, int n) {
    if (n <= 0) return;
    for (Goal& goal : g.score.goals) {
        // Kinds must match exactly, and no kind matches only no kind: an event that names an item
        // does not advance a goal that names none.
        if (goal.done || goal.g.ev != ev || goal.g.kind != kind) continue;
        // Capped at the need: 9 of 10 plus 3 gives 10. Goals already done are skipped above, so
        // each pays once.
        goal.n = std::min(goal.g.need, goal.n + n);
        if (goal.n < goal.g.need) continue;
        goal.done = true;
        note_goal_done(g.progress, goal.g.id);
        g.score.stats[Stat::Goals] += 1;
        add_chaos(g, GOAL_CHAOS, false);
        big_stamp(g, "MISCHIEF DONE!", goal.g.name, GREEN).sub.append("  +500");
        play(g, Sound::Stamp);
        buzz(g, 80);
    }
}
