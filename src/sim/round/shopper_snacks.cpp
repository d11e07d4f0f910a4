// Grandma hands out sweets; Tyler gets to the floor snacks first.
#include "content/items.h"
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// update_shopper() calls this only while she walks or browses, so the cooldown stands still in
// other states. It runs on below zero while the toddler is out of reach, and the next meeting then
// brings a sweet at once.
void grandma_gift(Game& g, Shopper& s, float dt) {
    s.gift_cd -= dt;
    if (s.gift_cd > 0.0f || dist(s.p, g.toddler.pp) > 170.0f || !los(g.round, s.p, g.toddler.pp)) return;
    s.gift_cd = 14.0f;
    say(s, GRANDMA_GIVE[g.rng.pick_index(GRANDMA_GIVE.size())]);
    float ox = static_cast<float>(g.rng.range(-30.0, 30.0));
    Item candy = new_item(g, g.toddler.pp + Vec2{ox, 36.0f}, ItemKind::Candy, {0, 1});
    candy.shelf = false;  // lies on the floor, a snack like any other
    g.round.items.push_back(candy);
    goal_event(g, GoalEvent::Grandma);
    award(g, Badge::Granny);
    play(g, Sound::Chime, 1.2f);
}

// Looks for the nearest live, edible item lying loose within 520 and no higher than 8 off the
// floor. The search runs every step; only the re-aiming waits for seek.
void tyler_hunt(Game& g, Shopper& s, float dt) {
    s.seek -= dt;
    Item* best = nullptr;
    float best_d = 0.0f;
    for (Item& it : g.round.items) {
        if (it.shelf || !it.alive || it.z > 8.0f || item_def(it.kind).edible <= 0) continue;
        float d = dist(s.p, it.p);
        if (d <= 520.0f && (!best || d < best_d)) {
            best_d = d;
            best = &it;
        }
    }
    if (!best) return;
    // Tested before seek, so a snack within 28 is taken at once, even between two re-aims.
    if (best_d < 28.0f) {
        best->alive = false;
        say(s, TYLER_STEAL[g.rng.pick_index(TYLER_STEAL.size())]);
        pop(g, s.p - Vec2{0, 110}, "STOLEN!", RED, 28, PopTag::Stolen);
        play(g, Sound::Chomp, 1.4f);
        g.score.stats[Stat::Stolen] += 1;
        return;
    }
    // Planning a route at most twice a second keeps him on a moving snack. Setting Walk also pulls
    // him out of browsing, and since this runs before the state branch he sets off in the same
    // step.
    if (s.seek <= 0.0f) {
        s.seek = 0.5f;
        s.state = ShopperState::Walk;
        route_into(g.round, s.p, best->p, s.route);
    }
}
