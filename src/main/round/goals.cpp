// The round's three goals: how they are picked and how events complete them.
#include <algorithm>
#include <set>
#include <string>

#include "content/aisles.h"
#include "content/goals.h"
#include "content/items.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "main/game.h"

namespace {
// False for an empty set, so a store without snacks offers no eating goals.
bool any_edible(const std::set<ItemKind, ItemKindByName>& kinds) {
    for (ItemKind k : kinds)
        if (item_def(k).edible > 0) return true;
    return false;
}
}  // namespace

const GoalDef& Game::goal_by_id(std::string_view id) const { return goal_row(id); }

// Returns the whole list in random order, with goals not yet completed ahead of completed ones.
// With five goals of which three are done, the two fresh ones come first. When fair() holds, past
// completions are ignored and everything is shuffled together.
std::vector<GoalDef> Game::fresh_first(const std::vector<GoalDef>& list) {
    if (fair()) {
        std::vector<GoalDef> all = list;
        rng.shuffle(all);
        return all;
    }
    std::vector<GoalDef> fresh, old;
    for (const GoalDef& g : list) (goals_done.count(std::string(g.id)) ? old : fresh).push_back(g);
    rng.shuffle(fresh);
    rng.shuffle(old);
    fresh.insert(fresh.end(), old.begin(), old.end());
    return fresh;
}

// Builds an ordered pool and keeps its first three. A player with no completed goals gets a fixed
// starter set unless fair() holds.
void Game::pick_goals() {
    std::vector<GoalDef> pool;
    if (goals_done.empty() && !fair()) {
        pool = {goal_by_id("peekaboo"), goal_by_id("topple"), goal_by_id("snack")};
    } else {
        // Only goals this store, twist included, lets a player finish.
        const std::set<ItemKind, ItemKindByName> kinds = stocked_kinds();
        // The stock check has to cover each event that depends on particular items, or a round
        // could hand out a goal that cannot be finished.
        auto offerable = [&](const GoalDef& g) {
            if (g.kind) return kinds.count(*g.kind) > 0;
            if (g.ev == GoalEvent::Flour) return kinds.count(ItemKind::Flour) > 0;
            if (g.ev == GoalEvent::Eat) return any_edible(kinds);
            // A second sugar rush while one runs: candy does it, or any snack on a free-samples day.
            if (g.ev == GoalEvent::Sugar2) return twist == Twist::Sugar ? any_edible(kinds) : kinds.count(ItemKind::Candy) > 0;
            return true;
        };
        const Aisle here = aisle_named(AI->id);
        std::vector<GoalDef> general, own;
        for (const GoalDef& g : GOALS) {
            if (!offerable(g)) continue;
            // A goal's aisle is written as its name; none means every aisle.
            const bool anywhere = g.aisle.empty();
            // In Zindle, its own goals join the general ones and compete on equal terms. Elsewhere
            // they are dropped, since they match neither test.
            if (anywhere || (here == Aisle::Zindle && aisle_named(g.aisle) == Aisle::Zindle)) general.push_back(g);
            else if (aisle_named(g.aisle) == here) own.push_back(g);
        }
        general = fresh_first(general);
        if (here != Aisle::Zindle) {
            own = fresh_first(own);
            // Two at most, so one of the three places is left for a general goal. With one own
            // goal, general ones fill two places.
            if (own.size() > 2) own.resize(2);
            pool = own;
        }
        pool.insert(pool.end(), general.begin(), general.end());
    }
    goals.clear();
    for (std::size_t i = 0; i < pool.size() && i < 3; ++i) goals.push_back({pool[i], 0, false});
}

void Game::goal_event(GoalEvent ev, int n) { goal_event(ev, std::nullopt, n); }

// Advances each unfinished goal whose event and kind both match exactly; a goal with no kind is
// not moved by an event that carries one.
void Game::goal_event(GoalEvent ev, std::optional<ItemKind> kind, int n) {
    if (n <= 0) return;
    for (Goal& g : goals) {
        if (g.done || g.g.ev != ev || g.g.kind != kind) continue;
        // Capped at the target: with 2 of 3 done, an event worth 2 gives 3, not 4.
        g.n = std::min(g.g.need, g.n + n);
        if (g.n < g.g.need) continue;
        g.done = true;
        // Recorded at once rather than at the end of the round, so fresh_first ranks it behind
        // unfinished goals from then on.
        goal_nodes.insert(goals_done, g.g.id);
        stats["goals"] += 1;
        add_chaos(GOAL_CHAOS, false);
        big_stamp("MISCHIEF DONE!", g.g.name, GREEN).sub.append("  +500");
        play("stamp");
        buzz(80);
    }
}
