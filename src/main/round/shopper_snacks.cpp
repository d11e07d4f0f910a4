// Grandma hands out sweets; Tyler gets to the floor snacks first.
#include "content/items.h"
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "main/game.h"

// Gives two shoppers their dealings with the toddler's floor snacks: one drops a candy beside the
// toddler when near and in sight, the other walks to the nearest edible and takes it. Both work on
// the shared items list.
void Game::grandma_gift(Shopper& s, float dt) {
    s.gift_cd -= dt;
    if (s.gift_cd > 0.0f || dist(s.p, pp) > 170.0f || !los(s.p, pp)) return;
    s.gift_cd = 14.0f;
    say(s, GRANDMA_GIVE[rng.pick_index(GRANDMA_GIVE.size())]);
    float ox = static_cast<float>(rng.range(-30.0, 30.0));
    Item candy = new_item(pp + Vec2{ox, 36.0f}, ItemKind::Candy, {0, 1});
    candy.shelf = false;  // lies on the floor, a snack like any other
    items.push_back(candy);
    goal_event(GoalEvent::Grandma);
    award("granny");
    play("chime", 1.2f);
}

void Game::tyler_hunt(Shopper& s, float dt) {
    s.seek -= dt;
    Item* best = nullptr;
    float best_d = 0.0f;
    for (Item& it : items) {
        if (it.shelf || !it.alive || it.z > 8.0f || item_def(it.kind).edible <= 0) continue;
        float d = dist(s.p, it.p);
        if (d <= 520.0f && (!best || d < best_d)) {
            best_d = d;
            best = &it;
        }
    }
    if (!best) return;
    if (best_d < 28.0f) {
        // Marked dead, not erased; the search above passes over it from the next call on.
        best->alive = false;
        say(s, TYLER_STEAL[rng.pick_index(TYLER_STEAL.size())]);
        pop(s.p - Vec2{0, 110}, "STOLEN!", RED, 28, "stolen");
        play("chomp", 1.4f);
        stats["stolen"] += 1;
        return;
    }
    // The search runs on each call, but seek holds a new route back to once per half second.
    if (s.seek <= 0.0f) {
        s.seek = 0.5f;
        s.state = ShopperState::Walk;
        route_into(s.p, best->p, s.route);
    }
}
