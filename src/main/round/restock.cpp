// The restock crew: emptied sections are noticed, queued and refilled by staff
// sent in from the nearest exit.
#include <algorithm>
#include <vector>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/round_room.h"
#include "content/staff_rules.h"
#include "main/game.h"

void Game::update_restock(float dt) {
    restock_scan -= dt;
    if (restock_scan > 0.0f) return;
    restock_scan = RESTOCK_SCAN;

    // Items about to fall still stand. Scratch kept between scans, so a scan allocates nothing.
    std::vector<int>& standing = restock_standing;
    std::vector<int>& held = restock_held;
    standing.assign(sections.empty() ? 0 : static_cast<std::size_t>(sections.rbegin()->first) + 1, 0);
    for (const Item& it : items) {
        if (!it.alive || !it.shelf || it.sec < 0) continue;
        if (static_cast<std::size_t>(it.sec) >= standing.size()) standing.resize(static_cast<std::size_t>(it.sec) + 1, 0);
        ++standing[static_cast<std::size_t>(it.sec)];
    }
    held.clear();
    held.reserve(WALKERS_ROOM);  // once, at the round's first scan
    for (const Shopper& s : shoppers)
        if (s.job >= 0 && std::find(held.begin(), held.end(), s.job) == held.end()) held.push_back(s.job);

    for (const auto& [sec, slots] : sections) {
        // Taken before any skip, so every section is in the table from the first scan on.
        float& waited = empty_t[sec];
        if (std::find(held.begin(), held.end(), sec) != held.end() ||
            std::find(restock_q.begin(), restock_q.end(), sec) != restock_q.end())
            continue;
        int up = sec >= 0 ? standing[static_cast<std::size_t>(sec)] : 0;
        if (up <= static_cast<int>(EMPTY_SHARE * static_cast<float>(slots.size()))) {
            waited += RESTOCK_SCAN;
            if (waited >= RESTOCK_WAIT) {
                restock_q.push_back(sec);
                waited = 0.0f;
            }
        } else {
            waited = 0.0f;
        }
    }

    const int crew = elapsed < CREW_GROWS ? 1 : 2;
    if (!restock_q.empty() && static_cast<int>(held.size()) < crew) {
        int sec = restock_q.front();
        restock_q.erase(restock_q.begin());
        send_gary(sec);
    }
}

void Game::send_gary(int sec) {
    Vec2 spot = restock_spot(sec);
    Vec2 e = nearest_exit(spot);
    Shopper s = new_walker();
    s.ty = &shopper_type(ShopperKind::Gary);
    s.p = e;
    s.state = ShopperState::Walk;
    route_into(e, spot, s.route);
    s.dir = e.x < 0.0f ? Vec2{1, 0} : Vec2{-1, 0};
    s.salt = rng.integer() % 900;
    s.ph = static_cast<float>(rng.range(0.0, 6.0));
    s.life = STAFF_LIFE;
    s.job = sec;
    shoppers.push_back(std::move(s));
    // The first crew of a round is always announced, later ones now and then.
    if (stats.get("restocks") == 0 || rng.real() < PA_RESTOCK_P) pa_say(rng.pick(PA_RESTOCK));
}

Vec2 Game::restock_spot(int section) const {
    auto it = sections.find(section);
    if (it == sections.end() || it->second.empty()) return {};
    Vec2 mean;
    for (const Slot& s : it->second) mean += s.p;
    mean = mean / static_cast<float>(it->second.size()) + it->second.front().face * SPOT_OUT;
    mean.x = lane_clamp(mean.x);
    return mean;
}

void Game::refill(int section) {
    auto plan = sections.find(section);
    if (plan == sections.end() || plan->second.empty()) return;
    // Whatever still stands goes, falling or not: the plan is put back whole.
    std::erase_if(items, [section](const Item& it) { return it.shelf && it.sec == section; });
    const std::size_t first = items.size();
    for (const Slot& slot : plan->second) {
        Item it = new_item(slot.p, slot.kind, slot.face);
        it.sec = section;
        items.push_back(std::move(it));
    }
    bool lucky = has_boost(Boost::Lucky);
    if (rng.real() < (lucky ? SPECIAL_P_LUCKY : SPECIAL_P)) {
        items[first + rng.pick_index(plan->second.size())].special = true;
        pa_say(rng.pick(GARY_SPECIAL));
    }
    stats["restocks"] += 1;
    Vec2 spot = restock_spot(section);
    pop(spot - Vec2{0, 130}, "RESTOCKED", GREEN, 30, "restock");
    burst(spot, WHITE, 8, 120.0f);
}
