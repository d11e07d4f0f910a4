// The mop-bot roams the lanes, makes for loose groceries and cleans up what it
// passes. Nothing trips, freezes or scares it.
#include <algorithm>

#include "content/mop_lines.h"
#include "content/staff_rules.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

void update_mop(Game& g, float dt) {
    g.crowd.mop.spin += dt * (g.crowd.mop.busy > 0.0f ? 14.0f : 5.0f);
    g.crowd.mop.busy = std::max(0.0f, g.crowd.mop.busy - dt);
    g.crowd.mop.say_t -= dt;

    if (g.crowd.mop.route.empty()) {
        // Somewhere in the lanes, unless a glance round the floor finds a loose item
        // it can actually reach (not wedged into a shelf).
        Vec2 target = lane_point(g);
        float best = 1e30f;
        for (int k = 0; k < MOP_LOOKS && !g.round.items.empty(); ++k) {
            const Item& it = g.round.items[g.rng.pick_index(g.round.items.size())];
            if (it.shelf || !it.alive || collide(g.round, it.p, 1.0f, true) != it.p) continue;
            float d = dist(it.p, g.crowd.mop.p);
            if (d < best) {
                best = d;
                target = it.p;
            }
        }
        route_into(g.round, g.crowd.mop.p, target, g.crowd.mop.route);
    }
    // A target hard by a shelf can be nearer the shelf than the bot's body gets;
    // pressed against it, the bot gives up and picks anew instead of waiting there.
    const Vec2 was = g.crowd.mop.p;
    const std::size_t legs = g.crowd.mop.route.size();
    walk_route(g, g.crowd.mop, MOP_SPEED, dt);
    if (!g.crowd.mop.route.empty() && g.crowd.mop.route.size() == legs && g.crowd.mop.p == was)
        g.crowd.mop.route.clear();

    for (Item& it : g.round.items) {
        if (it.shelf || !it.alive || it.z > 0.0f || dist(it.p, g.crowd.mop.p) > MOP_REACH) continue;
        it.alive = false;
        g.score.stats[Stat::Cleaned] += 1;
        g.crowd.mop.busy = 0.5f;
    }

    auto wiped =
        std::erase_if(g.mess.slicks, [&g](const Slick& sl) { return dist(sl.p, g.crowd.mop.p) < sl.r + MOP_SPILL; });
    if (wiped > 0) {
        g.crowd.mop.busy = 0.8f;
        if (g.crowd.mop.say_t < -4.0f) {
            g.crowd.mop.say = g.rng.pick(MOP_MESS);
            g.crowd.mop.say_t = 2.0f;
            // Its grumble is heard as well as read.
            play(g, Sound::Blip, 0.5f);
            caption_sound(g, CaptionId::Mop, g.crowd.mop.p);
        }
    }

    if (dist(g.toddler.pp, g.crowd.mop.p) < MOP_GREET_R && g.crowd.mop.say_t < -3.0f) {
        g.crowd.mop.say = g.rng.pick(MOP_HELLO);
        g.crowd.mop.say_t = 1.8f;
    }
}
