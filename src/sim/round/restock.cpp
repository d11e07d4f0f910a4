// The restock crew: emptied sections are noticed, queued and refilled by staff
// sent in from the nearest exit.
#include <algorithm>
#include <vector>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/round_room.h"
#include "content/staff_rules.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"

void update_restock(Game& g, float dt) {
    g.crowd.restock_scan -= dt;
    if (g.crowd.restock_scan > 0.0f) return;
    g.crowd.restock_scan = RESTOCK_SCAN;

    // Items about to fall still stand. Scratch kept between scans, so a scan allocates nothing.
    std::vector<int>& standing = g.crowd.restock_standing;
    std::vector<int>& held = g.crowd.restock_held;
    standing.assign(g.round.sections.empty() ? 0 : static_cast<std::size_t>(g.round.sections.rbegin()->first) + 1, 0);
    for (const Item& it : g.round.items) {
        if (!it.alive || !it.shelf || it.sec < 0) continue;
        if (static_cast<std::size_t>(it.sec) >= standing.size()) standing.resize(static_cast<std::size_t>(it.sec) + 1, 0);
        ++standing[static_cast<std::size_t>(it.sec)];
    }
    held.clear();
    held.reserve(WALKERS_ROOM);  // once, at the round's first scan
    for (const Shopper& s : g.crowd.shoppers)
        if (s.job >= 0 && std::find(held.begin(), held.end(), s.job) == held.end()) held.push_back(s.job);

    for (const auto& [sec, slots] : g.round.sections) {
        // Taken before any skip, so every section is in the table from the first scan on.
        float& waited = g.crowd.empty_t[sec];
        if (std::find(held.begin(), held.end(), sec) != held.end() ||
            std::find(g.crowd.restock_q.begin(), g.crowd.restock_q.end(), sec) != g.crowd.restock_q.end())
            continue;
        int up = sec >= 0 ? standing[static_cast<std::size_t>(sec)] : 0;
        if (up <= static_cast<int>(EMPTY_SHARE * static_cast<float>(slots.size()))) {
            waited += RESTOCK_SCAN;
            if (waited >= RESTOCK_WAIT) {
                g.crowd.restock_q.push_back(sec);
                waited = 0.0f;
            }
        } else {
            waited = 0.0f;
        }
    }

    const int crew = g.round.elapsed < CREW_GROWS ? 1 : 2;
    if (!g.crowd.restock_q.empty() && static_cast<int>(held.size()) < crew) {
        int sec = g.crowd.restock_q.front();
        g.crowd.restock_q.erase(g.crowd.restock_q.begin());
        send_gary(g, sec);
    }
}

void send_gary(Game& g, int sec) {
    Vec2 spot = restock_spot(g.round, sec);
    Vec2 e = nearest_exit(spot);
    Shopper s = new_walker(g);
    s.ty = &shopper_type(ShopperKind::Gary);
    s.p = e;
    s.state = ShopperState::Walk;
    route_into(g.round, e, spot, s.route);
    s.dir = e.x < 0.0f ? Vec2{1, 0} : Vec2{-1, 0};
    s.salt = g.rng.integer() % 900;
    s.ph = static_cast<float>(g.rng.range(0.0, 6.0));
    s.life = STAFF_LIFE;
    s.job = sec;
    g.crowd.shoppers.push_back(std::move(s));
    // The first crew of a round is always announced, later ones now and then.
    if (g.score.stats.get(Stat::Restocks) == 0 || g.rng.real() < PA_RESTOCK_P) pa_say(g, g.rng.pick(PA_RESTOCK));
}

Vec2 restock_spot(const RoundState& round, int section) {
    auto it = round.sections.find(section);
    if (it == round.sections.end() || it->second.empty()) return {};
    Vec2 mean;
    for (const Slot& s : it->second) mean += s.p;
    mean = mean / static_cast<float>(it->second.size()) + it->second.front().face * SPOT_OUT;
    mean.x = lane_clamp(mean.x);
    return mean;
}

void refill(Game& g, int section) {
    auto plan = g.round.sections.find(section);
    if (plan == g.round.sections.end() || plan->second.empty()) return;
    // Whatever still stands goes, falling or not: the plan is put back whole.
    std::erase_if(g.round.items, [section](const Item& it) { return it.shelf && it.sec == section; });
    const std::size_t first = g.round.items.size();
    for (const Slot& slot : plan->second) {
        Item it = new_item(g, slot.p, slot.kind, slot.face);
        it.sec = section;
        g.round.items.push_back(std::move(it));
    }
    bool lucky = has_boost(g.powers, Boost::Lucky);
    if (g.rng.real() < (lucky ? SPECIAL_P_LUCKY : SPECIAL_P)) {
        g.round.items[first + g.rng.pick_index(plan->second.size())].special = true;
        pa_say(g, g.rng.pick(GARY_SPECIAL));
    }
    g.score.stats[Stat::Restocks] += 1;
    Vec2 spot = restock_spot(g.round, section);
    pop(g, spot - Vec2{0, 130}, "RESTOCKED", GREEN, 30, PopTag::Restock);
    burst(g, spot, WHITE, 8, 120.0f);
}
