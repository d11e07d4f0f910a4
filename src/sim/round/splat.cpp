// Breaking items: spills, sticky honey and flour clouds.
#include <algorithm>

#include "content/items.h"
#include "content/palette.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// Ends the item and leaves one of three things behind: a flour cloud, sticky honey or a slippery
// spill.
void splat(Game& g, Item& it) {
    const ItemDef& def = item_def(it.kind);
    it.alive = false;
    const Vec2 p = it.p;
    if (it.kind == ItemKind::Flour) {
        // Flour makes a cloud and no slick, and it returns before the splat count and the splat
        // goals.
        g.mess.flours.push_back({p, 0.0f, FLOUR_LIFE, FLOUR_R});
        pop(g, p - Vec2{0, 30}, "POOF!", WHITE, 34, PopTag::Poof);
        add_chaos(g, 30.0f * mult(g.score));
        goal_event(g, GoalEvent::Flour);
        burst(g, p, WHITE, 14, 220.0f);
        play(g, Sound::Fwump, 0.8f);
        return;
    }
    Slick sl;
    sl.p = p;
    sl.r = def.splat_r;
    sl.col = def.splat_col;
    // Drawn from the shared generator, whose position is part of state_hash(), so adding, dropping
    // or moving a draw changes seeded runs.
    sl.salt = g.rng.integer() % 500;
    if (it.kind == ItemKind::Honey) {
        sl.kind = SlickKind::Honey;
        // slick_at() passes over honey, so shoppers neither slip on it nor use it up; in_honey()
        // is what finds it.
        sl.uses = 99;
        g.mess.slicks.push_back(sl);
        pop(g, p - Vec2{0, 20}, "STICKY!", def.splat_col, 30, PopTag::Splat);
        add_chaos(g, 12.0f * mult(g.score));
        g.score.stats[Stat::Splats] += 1;
        goal_event(g, GoalEvent::Splat);
        goal_event(g, GoalEvent::Splat, ItemKind::Honey);
        play(g, Sound::Splat, 0.7f);
        caption_sound(g, CaptionId::Splat, p);
        return;
    }
    sl.kind = SlickKind::Splat;
    // Each slip takes one use through use_slick(), and the last turns the spill into a smear that
    // trips nobody. The boost is read at the moment of breaking, so spills already on the floor
    // keep their count.
    sl.uses = has_boost(g.powers, Boost::Lava) ? LAVA_TRIPS : SPLAT_TRIPS;
    g.mess.slicks.push_back(sl);
    pop(g, p - Vec2{0, 20}, "SPLAT!", def.splat_col, 30, PopTag::Splat);
    add_chaos(g, 8.0f * mult(g.score));
    g.score.stats[Stat::Splats] += 1;
    goal_event(g, GoalEvent::Splat);
    goal_event(g, GoalEvent::Splat, it.kind);
    burst(g, p, def.splat_col, 8, 160.0f);
    play(g, Sound::Splat, static_cast<float>(g.rng.range(0.8, 1.2)));
    caption_sound(g, CaptionId::Splat, p);
}
