// The round's three goals: how they are picked and how events complete them.
#include <algorithm>

#include "content/aisles.h"
#include "content/goals.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "main/game.h"

namespace {
// The kind a goal's event names (k_peas, eat_lolly, ...), or "" for events about no kind.
std::string_view event_kind(std::string_view ev) {
    for (std::string_view prefix : {"k_", "eat_", "splat_", "bowl_"})
        if (ev.starts_with(prefix)) return ev.substr(prefix.size());
    return {};
}

// Whether a round in that aisle can ever put the kind on the floor. Wall faces run
// long enough to use their whole stock list; island faces hold two sections, so only
// the first two kinds of theirs are stocked. Display kinds count too.
bool stocks(const AisleDef& a, std::string_view kind) {
    if (kind == a.top || kind == "melon") return true;
    for (std::size_t f = 0; f < a.stock.size(); ++f) {
        const auto& list = a.stock[f];
        std::size_t used = f < 2 ? list.size() : std::min<std::size_t>(2, list.size());
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(used), kind) !=
            list.begin() + static_cast<std::ptrdiff_t>(used))
            return true;
    }
    return false;
}
}  // namespace

const GoalDef& Game::goal_by_id(std::string_view id) const { return goal_row(id); }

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

void Game::pick_goals() {
    std::vector<GoalDef> pool;
    if (goals_done.empty() && !fair()) {
        pool = {goal_by_id("peekaboo"), goal_by_id("topple"), goal_by_id("snack")};
    } else {
        // A goal asking for a kind this aisle never stocks could never be finished: leave it out.
        auto offerable = [this](const GoalDef& g) {
            std::string_view kind = event_kind(g.ev);
            return kind.empty() || stocks(*AI, kind);
        };
        const std::string_view here = AI->id;
        std::vector<GoalDef> general, own;
        for (const GoalDef& g : GOALS) {
            if (!offerable(g)) continue;
            if (g.aisle.empty() || (here == "zindle" && g.aisle == "zindle")) general.push_back(g);
            else if (g.aisle == here) own.push_back(g);
        }
        general = fresh_first(general);
        if (here != "zindle") {
            own = fresh_first(own);
            if (own.size() > 2) own.resize(2);
            pool = own;
        }
        pool.insert(pool.end(), general.begin(), general.end());
    }
    goals.clear();
    for (std::size_t i = 0; i < pool.size() && i < 3; ++i) goals.push_back({pool[i], 0, false});
}

void Game::goal_event(std::string_view ev, int n) { goal_event(ev, {}, n); }

void Game::goal_event(std::string_view prefix, std::string_view kind, int n) {
    if (n <= 0) return;
    for (Goal& g : goals) {
        const std::string_view ev = g.g.ev;
        if (g.done || ev.size() != prefix.size() + kind.size() || !ev.starts_with(prefix) || !ev.ends_with(kind))
            continue;
        g.n = std::min(g.g.need, g.n + n);
        if (g.n < g.g.need) continue;
        g.done = true;
        goal_nodes.insert(goals_done, g.g.id);
        stats["goals"] += 1;
        add_chaos(GOAL_CHAOS, false);
        big_stamp("MISCHIEF DONE!", g.g.name, GREEN).sub.append("  +500");
        play("stamp");
        buzz(80);
    }
}
