// Loose items: flight, bounces, rolling, walls, hard landings and bowling people over.
#include <algorithm>
#include <cmath>

#include "content/items.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

namespace {
// Every loose item is moved here once per step: it ages, may bowl someone over, falls and bounces,
// slows down, and is then checked against the shelves and the store's edges. Height is kept apart
// from the floor position, with z and vz for the fall and p and v for travel across the floor.
// Shelved items are skipped until knock releases them. Items that die stay in the list as dead
// entries until enough have gathered, so other code walking the list has to check alive.
constexpr float TAU = 6.28318530718f;
constexpr float PUSH_OUT = 900.0f;   // how hard a knocked item is pushed out of its shelf
constexpr float BOUNCE_KICK = 90.0f;
constexpr float SOUND_RANGE = 700.0f;
constexpr float LAND_CD = 0.045f;
constexpr float SHOPPER_HIT_R = 30.0f;
constexpr float MUM_HIT_R = 34.0f;

// Shoppers in other states are passed over, so an item flies on past them.
bool bowlable(ShopperState state) {
    return state == ShopperState::Walk || state == ShopperState::Browse || state == ShopperState::Leave || state == ShopperState::Tattle || state == ShopperState::Restock;
}
}  // namespace

void update_items(Game& g, float dt) {
    // Counts items already dead when the loop reaches them; one that dies during this pass is
    // counted on the next.
    std::size_t dead = 0;
    for (Item& it : g.round.items) {
        if (!it.alive) {
            ++dead;
            continue;
        }
        if (it.shelf) continue;
        it.age += dt;
        it.sq = std::max(0.0f, it.sq - dt);
        if (it.age > DEBRIS_LIFE) {
            it.alive = false;
            continue;
        }
        // Speed here is across the floor only, so an item dropping straight down bowls nobody
        // over.
        if (it.v.length() > BOWL_SPEED) bowl(g, it);

        const ItemDef& def = item_def(it.kind);
        // An item at rest has both at zero and skips gravity. The test on vz lets one that has
        // just bounced leave the floor again.
        if (it.z > 0.0f || it.vz > 0.0f) {
            it.vz -= GRAVITY * dt;
            it.z += it.vz * dt;
            if (it.z <= 0.0f) {
                it.z = 0.0f;
                // Only a hard landing makes a sound and bounces: hitting at -200 with a bounce of
                // 0.4 sends the item back up at 80. A softer one stops dead, which ends the series
                // of bounces.
                if (it.vz < -HARD_LANDING) {
                    land(g, it);
                    if (def.splat) {
                        splat(g, it);
                        continue;
                    }
                    it.vz = -it.vz * def.bounce;
                    if (def.own_bounce) {
                        float a = static_cast<float>(g.rng.range(0.0, TAU));
                        it.v += Vec2{std::cos(a), std::sin(a)} * BOUNCE_KICK;
                    }
                } else {
                    it.vz = 0.0f;
                }
            }
        }

        // Exponential decay gives the same slowing over a given time however it is cut into steps.
        it.v *= std::exp(-(it.z <= 0.0f ? def.fric : AIR_FRICTION) * dt);
        Vec2 np = it.p + it.v * dt;
        // Tests where the item is now, not where it is going. Without this case, a freshly knocked
        // item would be turned back by its own shelf and never get out.
        bool inside =
            std::any_of(g.round.solids.begin(), g.round.solids.end(), [&](const Rect& r) { return r.contains(it.p); });
        if (inside) {
            // Every knocked item starts inside its shelf or display: ease it out the front.
            it.v += it.face * PUSH_OUT * dt;
        } else {
            for (const Rect& r : g.round.solids) {
                if (!r.contains(np)) continue;
                // Moving in x alone shows which side was hit. With a shelf starting at x 100, an
                // item at 95 heading for 105 is inside on x alone, so a v.x of 300 becomes -150.
                // Otherwise the y speed is turned.
                if (r.contains({np.x, it.p.y})) it.v.x = -0.5f * it.v.x;
                else it.v.y = -0.5f * it.v.y;
                // The item stays put for this step, so it never ends up inside the shelf it
                // struck.
                np = it.p;
                break;
            }
        }
        if (np.x < WORLD_MARGIN || np.x > WORLD_W - WORLD_MARGIN) {
            it.v.x = -0.5f * it.v.x;
            // Clamping as well as turning keeps an item from being stuck beyond the edge, flipping
            // its speed each step.
            np.x = std::clamp(np.x, WORLD_MARGIN, WORLD_W - WORLD_MARGIN);
        }
        if (np.y < WORLD_MARGIN || np.y > WORLD_H - WORLD_MARGIN) {
            it.v.y = -0.5f * it.v.y;
            np.y = std::clamp(np.y, WORLD_MARGIN, WORLD_H - WORLD_MARGIN);
        }
        it.p = np;
        it.rot += it.spin * dt;
        it.spin *= std::exp(-2.0f * dt);
    }
    // Dead items are left in place and dropped in one pass, so the list is not rebuilt every step.
    if (dead > PURGE_DEAD) std::erase_if(g.round.items, [](const Item& it) { return !it.alive; });

    for (Slick& sl : g.mess.slicks) sl.t += dt;
    std::erase_if(g.mess.slicks, [](const Slick& sl) { return sl.t > (sl.kind == SlickKind::Smear ? 30.0f : 60.0f); });
}

// The squash is set for each hard landing, but the sound shares one cooldown among all items, so a
// collapsing display doesn't play dozens at once.
void land(Game& g, Item& it) {
    it.sq = 0.22f;
    if (g.mess.land_cd <= 0.0f && dist(it.p, g.toddler.pp) <= SOUND_RANGE) {
        g.mess.land_cd = LAND_CD;
        play(g, item_def(it.kind).land_snd, static_cast<float>(g.rng.range(0.85, 1.2)));
    }
}

void bowl(Game& g, Item& it) {
    for (Shopper& s : g.crowd.shoppers) {
        // A shopper who has recently slipped is spared while slip_cd runs.
        if (!bowlable(s.state) || s.slip_cd > 0.0f || dist(s.p, it.p) > SHOPPER_HIT_R) continue;
        // The item rebounds at 30 percent of its speed, so 500 becomes 150 the other way.
        it.v = it.v * -0.3f;
        trip(g, s, 60.0f);
        g.score.stats[Stat::Bowls] += 1;
        pop(g, s.p - Vec2{0, 150}, it.kind == ItemKind::Melon ? "STRIKE!" : "BONK!", ORANGE, 38, PopTag::Bowl);
        goal_event(g, GoalEvent::Bowl);
        goal_event(g, GoalEvent::Bowl, it.kind);
        return;
    }
    // Reached only when no shopper was hit, since one item strikes one person per step.
    bool mum_open = g.mum.state == MumState::Browse || g.mum.state == MumState::Warn ||
                    g.mum.state == MumState::Look;
    if (mum_open && dist(g.mum.p, it.p) <= MUM_HIT_R) {
        it.v = it.v * -0.3f;
        mum_trip(g);
    }
}
