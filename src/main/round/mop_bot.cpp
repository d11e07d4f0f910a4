// The mop-bot roams the lanes, makes for loose groceries and cleans up what it
// passes. Nothing trips, freezes or scares it.
#include <algorithm>

#include "content/mop_lines.h"
#include "content/staff_rules.h"
#include "main/game.h"

void Game::update_mop(float dt) {
    mop.spin += dt * (mop.busy > 0.0f ? 14.0f : 5.0f);
    mop.busy = std::max(0.0f, mop.busy - dt);
    mop.say_t -= dt;

    if (mop.route.empty()) {
        // Somewhere in the lanes, unless a glance round the floor finds a loose item
        // it can actually reach (not wedged into a shelf).
        Vec2 target = lane_point();
        float best = 1e30f;
        for (int k = 0; k < MOP_LOOKS && !items.empty(); ++k) {
            const Item& it = items[rng.pick_index(items.size())];
            if (it.shelf || !it.alive || collide(it.p, 1.0f, true) != it.p) continue;
            float d = dist(it.p, mop.p);
            if (d < best) {
                best = d;
                target = it.p;
            }
        }
        route_into(mop.p, target, mop.route);
    }
    // A target hard by a shelf can be nearer the shelf than the bot's body gets;
    // pressed against it, the bot gives up and picks anew instead of waiting there.
    const Vec2 was = mop.p;
    const std::size_t legs = mop.route.size();
    walk_route(mop, MOP_SPEED, dt);
    if (!mop.route.empty() && mop.route.size() == legs && mop.p == was) mop.route.clear();

    for (Item& it : items) {
        if (it.shelf || !it.alive || it.z > 0.0f || dist(it.p, mop.p) > MOP_REACH) continue;
        it.alive = false;
        stats["cleaned"] += 1;
        mop.busy = 0.5f;
    }

    auto wiped = std::erase_if(slicks, [this](const Slick& sl) { return dist(sl.p, mop.p) < sl.r + MOP_SPILL; });
    if (wiped > 0) {
        mop.busy = 0.8f;
        if (mop.say_t < -4.0f) {
            mop.say = rng.pick(MOP_MESS);
            mop.say_t = 2.0f;
            // Its grumble is heard as well as read.
            play("blip", 0.5f);
            caption_sound("mop", mop.p);
        }
    }

    if (dist(pp, mop.p) < MOP_GREET_R && mop.say_t < -3.0f) {
        mop.say = rng.pick(MOP_HELLO);
        mop.say_t = 1.8f;
    }
}
