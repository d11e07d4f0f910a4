// Room made as a round starts: the lists and texts its frames fill get their capacity now,
// and records that come and go (walkers, pops, stamps) are reused rather than made anew.
#include "content/badges.h"
#include "content/captions.h"
#include "content/goals.h"
#include "content/items.h"
#include "content/pop_sizes.h"
#include "content/powers.h"
#include "content/round_room.h"
#include "content/scoring.h"
#include "main/game.h"

void Game::make_round_room() {
    shoppers.reserve(WALKERS_ROOM);
    spent_walkers.reserve(WALKERS_ROOM);
    while (spent_walkers.size() < WALKERS_ROOM) {
        Shopper& s = spent_walkers.emplace_back();
        s.route.reserve(ROUTE_ROOM);
        s.say.reserve(LINE_ROOM);
    }
    for (std::vector<Vec2>* r : {&mum.route, &mop.route}) r->reserve(ROUTE_ROOM);
    for (std::string* line : {&pa.s, &mum.line, &mop.say, &dad.say, &cashier.say, &last_crime, &pop_text})
        line->reserve(LINE_ROOM);
    hud_texts.reserve(LINE_ROOM);

    pops.reserve(POPS_MAX + 1);
    while (spent_pops.size() < POPS_MAX + 1) {
        Pop& q = spent_pops.emplace_back();
        for (std::string* text : {&q.s, &q.base, &q.tag}) text->reserve(LINE_ROOM);
    }
    stamps.reserve(STAMP_QUEUE);
    while (spent_stamps.size() < STAMP_QUEUE) {
        Stamp& st = spent_stamps.emplace_back();
        st.s.reserve(LINE_ROOM);
        st.sub.reserve(LINE_ROOM);
    }

    // Loose items stay listed until enough are dead to purge, and refills add whole sections.
    items.reserve(2 * items.size() + PURGE_DEAD);
    parts.reserve(PARTICLES_ROOM);
    captions.reserve(CAPTIONS_MAX + 1);
    slicks.reserve(SPILLS_ROOM);
    flours.reserve(CLOUDS_ROOM);
    clouds.reserve(CLOUDS_ROOM);
    rings.reserve(CLOUDS_ROOM);
    recent.reserve(RECENT_ROOM);
    prizes.reserve(PRIZES_ROOM);
    dominoes.reserve(sections.size());
    dominoes_due.reserve(sections.size());
    restock_q.reserve(sections.size());
    tiers_hit.reserve(COMBO_TIERS.size());
    picking.reserve(BOOSTS.size());
    powers_taken.reserve(POWERS_ROOM);
    crimes.reserve(CRIMES_ROOM, LINE_ROOM);
    wrecked.reserve(items_table().size(), LINE_ROOM);
    new_badges.reserve(BADGES.size());
    badge_nodes.fill(BADGES.size(), LINE_ROOM);
    goal_nodes.fill(goals.size(), LINE_ROOM);
    synergy_nodes.fill(SYNERGIES.size(), LINE_ROOM);
}
