// Breaking items: spills, sticky honey and flour clouds.
#include <algorithm>

#include "content/items.h"
#include "content/palette.h"
#include "main/game.h"

// Turns a broken item into what it leaves behind: a cloud for flour, a sticky slick for honey, a
// slippery one for the rest. in_honey() and slick_at() later find the slicks by kind and radius.
void Game::splat(Item& it) {
    const ItemDef& def = item_def(it.kind);
    it.alive = false;
    const Vec2 p = it.p;
    // Flour leaves no slick, so it returns before the splat count and the splat goals.
    if (it.kind == ItemKind::Flour) {
        flours.push_back({p, 0.0f, FLOUR_LIFE, FLOUR_R});
        pop(p - Vec2{0, 30}, "POOF!", WHITE, 34, "poof");
        add_chaos(30.0f * mult());
        goal_event(GoalEvent::Flour);
        burst(p, WHITE, 14, 220.0f);
        play("fwump", 0.8f);
        return;
    }
    Slick sl;
    sl.p = p;
    sl.r = def.splat_r;
    sl.col = def.splat_col;
    sl.salt = rng.integer() % 500;
    if (it.kind == ItemKind::Honey) {
        sl.kind = SlickKind::Honey;
        // slick_at() passes honey over, and in_honey() reads it without touching uses.
        sl.uses = 99;
        slicks.push_back(sl);
        pop(p - Vec2{0, 20}, "STICKY!", def.splat_col, 30, "splat");
        add_chaos(12.0f * mult());
        stats["splats"] += 1;
        goal_event(GoalEvent::Splat);
        goal_event(GoalEvent::Splat, ItemKind::Honey);
        play("splat", 0.7f);
        caption_sound("splat", p);
        return;
    }
    sl.kind = SlickKind::Splat;
    // use_slick() takes one off per call and turns the slick into a smear at 0.
    sl.uses = has_boost(Boost::Lava) ? LAVA_TRIPS : SPLAT_TRIPS;
    slicks.push_back(sl);
    pop(p - Vec2{0, 20}, "SPLAT!", def.splat_col, 30, "splat");
    add_chaos(8.0f * mult());
    stats["splats"] += 1;
    goal_event(GoalEvent::Splat);
    goal_event(GoalEvent::Splat, it.kind);
    burst(p, def.splat_col, 8, 160.0f);
    play("splat", static_cast<float>(rng.range(0.8, 1.2)));
    caption_sound("splat", p);
}
