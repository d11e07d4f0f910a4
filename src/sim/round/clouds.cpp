// Stink clouds drive people off; flour clouds hide the toddler.
#include <algorithm>

#include "content/items.h"
#include "content/mum_lines.h"
#include "content/shopper_lines.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"

void update_clouds(Game& g) {
    for (StinkCloud& c : g.mess.clouds) {
        if (c.t > c.life) continue;  // only fading out now
        // The reach grows from nothing to c.r over STINK_GROW seconds, so people near the middle
        // are hit first.
        const float r = c.r * std::min(1.0f, c.t / STINK_GROW);
        for (Shopper& s : g.crowd.shoppers) {
            // Skipping those already fleeing means a shopper pays chaos once, not on every step
            // spent in the cloud.
            if (s.state == ShopperState::Flee || s.state == ShopperState::Gone || dist(s.p, c.p) > r) continue;
            s.state = ShopperState::Flee;
            route_into(g.round, s.p, nearest_exit(s.p), s.route);
            say(s, g.rng.pick(EWW));
            add_chaos(g, 40.0f * mult(g.score));
            // Counted per cloud and compared for equality, so the goal fires once, on that cloud's
            // fourth victim.
            if (++c.n == 4) goal_event(g, GoalEvent::Brown4);
        }
        // mum_hit lets a cloud gag her once; a different cloud can still start the 4 seconds
        // afresh.
        if (!c.mum_hit && dist(g.mum.p, c.p) < r) {
            c.mum_hit = true;
            g.mum.state = MumState::Gag;
            g.mum.timer = 4.0f;
            g.mum.route.clear();
            g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + 15.0f);
            mum_say(g, g.rng.pick(MUM_GAG));
            add_chaos(g, 150.0f * mult(g.score));
            goal_event(g, GoalEvent::BrownMum);
        }
    }
    // Kept one second past its life for the fade, during which it affects no one.
    std::erase_if(g.mess.clouds, [](const StinkCloud& c) { return c.t > c.life + 1.0f; });
}

bool in_flour(const MessState& mess, Vec2 p) {
    for (const FlourCloud& f : mess.flours)
        if (f.t < f.life && dist(p, f.p) < f.r * std::min(1.0f, f.t / FLOUR_GROW)) return true;
    return false;
}
