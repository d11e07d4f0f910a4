// Stink clouds drive people off; flour clouds hide the toddler.
#include <algorithm>

#include "content/items.h"
#include "content/mum_lines.h"
#include "content/shopper_lines.h"
#include "main/game.h"

// Drives shoppers and Mum off with live stink clouds, then drops the spent ones. Cloud age is
// advanced in update_fx, which leaves removal to this method, so both must keep running.
void Game::update_clouds() {
    for (StinkCloud& c : clouds) {
        if (c.t > c.life) continue;  // only fading out now
        // The reach grows in a straight line from zero, so halfway through STINK_GROW it is half
        // of c.r.
        const float r = c.r * std::min(1.0f, c.t / STINK_GROW);
        for (Shopper& s : shoppers) {
            if (s.state == ShopperState::Flee || s.state == ShopperState::Gone || dist(s.p, c.p) > r) continue;
            s.state = ShopperState::Flee;
            route_into(s.p, nearest_exit(s.p), s.route);
            say(s, rng.pick(EWW));
            add_chaos(40.0f * mult());
            // Shoppers already fleeing are skipped above, so the exact test fires once per cloud,
            // on its fourth victim.
            if (++c.n == 4) goal_event(GoalEvent::Brown4);
        }
        if (!c.mum_hit && dist(mum.p, c.p) < r) {
            c.mum_hit = true;
            mum.state = MumState::Gag;
            mum.timer = 4.0f;
            mum.route.clear();
            suspicion = std::min(100.0f, suspicion + 15.0f);
            mum_say(rng.pick(MUM_GAG));
            add_chaos(150.0f * mult());
            goal_event(GoalEvent::BrownMum);
        }
    }
    // The extra second leaves time to fade out.
    std::erase_if(clouds, [](const StinkCloud& c) { return c.t > c.life + 1.0f; });
}

bool Game::in_flour(Vec2 p) const {
    for (const FlourCloud& f : flours)
        if (f.t < f.life && dist(p, f.p) < f.r * std::min(1.0f, f.t / FLOUR_GROW)) return true;
    return false;
}
