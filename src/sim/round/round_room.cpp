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
#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/progress/progress.h"

void make_round_room(Game& g) {
    g.crowd.shoppers.reserve(WALKERS_ROOM);
    g.crowd.spent_walkers.reserve(WALKERS_ROOM);
    while (g.crowd.spent_walkers.size() < WALKERS_ROOM) {
        Shopper& s = g.crowd.spent_walkers.emplace_back();
        s.route.reserve(ROUTE_ROOM);
        s.say.reserve(LINE_ROOM);
    }
    for (std::vector<Vec2>* r : {&g.mum.route, &g.crowd.mop.route}) r->reserve(ROUTE_ROOM);
    for (std::string* line : {&g.score.pa.s, &g.mum.line, &g.crowd.mop.say, &g.crowd.dad.say,
                              &g.hazards.cashier.say, &g.mum_watch.last_crime, &g.score.pop_text})
        line->reserve(LINE_ROOM);
    g.draw_scratch.hud_texts.reserve(LINE_ROOM);
    g.draw_scratch.overlay_plan.reserve(PLAN_ROOM);

    g.score.pops.reserve(POPS_MAX + 1);
    while (g.score.spent_pops.size() < POPS_MAX + 1) {
        Pop& q = g.score.spent_pops.emplace_back();
        for (std::string* text : {&q.s, &q.base}) text->reserve(LINE_ROOM);
    }
    g.score.stamps.reserve(STAMP_QUEUE);
    while (g.score.spent_stamps.size() < STAMP_QUEUE) {
        Stamp& st = g.score.spent_stamps.emplace_back();
        st.s.reserve(LINE_ROOM);
        st.sub.reserve(LINE_ROOM);
    }

    // Loose items stay listed until enough are dead to purge, and refills add whole sections.
    g.round.items.reserve(2 * g.round.items.size() + PURGE_DEAD);
    g.score.parts.reserve(PARTICLES_ROOM);
    g.score.captions.reserve(CAPTIONS_MAX + 1);
    g.mess.slicks.reserve(SPILLS_ROOM);
    g.mess.flours.reserve(CLOUDS_ROOM);
    g.mess.clouds.reserve(CLOUDS_ROOM);
    g.mess.rings.reserve(CLOUDS_ROOM);
    g.score.recent.reserve(RECENT_ROOM);
    g.powers.prizes.reserve(PRIZES_ROOM);
    g.powers.dominoes.reserve(g.round.sections.size());
    g.powers.dominoes_due.reserve(g.round.sections.size());
    g.crowd.restock_q.reserve(g.round.sections.size());
    g.score.tiers_hit.reserve(COMBO_TIERS.size());
    g.powers.picking.reserve(BOOSTS.size());
    g.powers.powers_taken.reserve(POWERS_ROOM);
    g.mum_watch.crimes.reserve(CRIMES_ROOM, LINE_ROOM);
    make_progress_room(g.progress, g.score.goals.size());
}
