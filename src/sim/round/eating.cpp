// Snacks off the floor: the belly fills, sweets give a rush, lollies freeze the brain.
#include <algorithm>

#include "content/items.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/input.h"
#include "sim/shell/sound.h"

namespace {
// Each step goes over the loose items near the floor and eats those within MOUTH_R of the toddler,
// several in one step if they are that close. With the Sticky perk, snacks farther out are first
// drawn in and then measured again. Eating marks the item dead and leaves it in the list, where
// update_items later drops it. The belly stops at 100, but a full toddler can still eat for the
// score, goals and effects.
constexpr float MOUTH_R = 30.0f;
constexpr float FLOOR_Z = 8.0f;  // higher than this a snack is still flying
constexpr float STICKY_R = 110.0f;
constexpr float STICKY_PULL = 260.0f;
}  // namespace

void eat_snacks(Game& g) {
    const bool sticky = perk_in_play(g) == Perk::Sticky;
    for (Item& it : g.round.items) {
        if (it.shelf || !it.alive || it.z > FLOOR_Z) continue;
        const ItemDef& def = item_def(it.kind);
        if (def.edible <= 0) continue;
        float d = dist(it.p, g.toddler.pp);
        // The lower limit of 1 avoids taking a direction from a vector of almost no length. A full
        // or nearly still toddler attracts nothing.
        if (sticky && d >= 1.0f && d <= STICKY_R && g.toddler.belly < 100.0f && g.toddler.pspeed > 2.0f * STILL) {
            // Runs on the real frame time, so the pull keeps its pace in slow motion.
            it.p += (g.toddler.pp - it.p).unit() * STICKY_PULL * g.shell.frame_dt;
            // Measured again so that a snack pulled into reach is eaten in this same step.
            d = dist(it.p, g.toddler.pp);
        }
        if (d > MOUTH_R) continue;

        it.alive = false;
        // Kept from before the meal so the end of the loop body can tell when the belly first
        // becomes full.
        const float before = g.toddler.belly;
        g.toddler.belly = std::min(100.0f, g.toddler.belly + static_cast<float>(def.edible));
        add_chaos(g, 3.0f);
        g.score.stats[Stat::Eaten] += 1;
        g.toddler.chew_t = sticky ? STICKY_CHEW * CHEW : CHEW;
        goal_event(g, GoalEvent::Eat);
        g.mum_watch.last_crime.assign("eating ").append(name_of(it.kind)).append(" off the floor");
        // Raised a second time with the kind, so goals can count either any snack or one
        // particular sort.
        goal_event(g, GoalEvent::Eat, it.kind);
        if (it.kind == ItemKind::Lolly) {
            g.toddler.brainfreeze_t = 1.0f;
            pop(g, g.toddler.pp - Vec2{0, 160}, g.rng.pick(BRAIN_FREEZE), SKY, 34, PopTag::BrainFreeze);
        }
        pop(g, g.toddler.pp - Vec2{0, 95}, g.rng.pick(NOMS), WHITE, 26, PopTag::Nom);
        burst(g, g.toddler.pp - Vec2{0, 50}, def.col, 5, 90.0f);
        play(g, Sound::Chomp, static_cast<float>(g.rng.range(0.9, 1.2)));
        caption_sound(g, CaptionId::Chomp, g.toddler.pp);
        // The peel lies where the snack was, not under the toddler, and is good for one slip.
        if (it.kind == ItemKind::Banana || has_boost(g.powers, Boost::Banana))
            g.mess.slicks.push_back({it.p, 16.0f, YELLOW, SlickKind::Peel, 1, g.rng.integer() % 500, 0.0f});
        if (it.kind == ItemKind::Candy || g.modes.twist == Twist::Sugar) {
            // This must be tested before the timer is set again, or every sweet would count as a
            // second rush.
            if (g.toddler.sugar_t > 0.0f) goal_event(g, GoalEvent::Sugar2);
            g.toddler.sugar_t = 4.0f;
            pop(g, g.toddler.pp - Vec2{0, 130}, "SUGAR RUSH!", PINK, 36, PopTag::Sugar);
            play(g, Sound::Sugar);
        }
        // Fires only on the crossing: going from 95 to 100 shows the text, while another snack at
        // 100 does not.
        if (before < 100.0f && g.toddler.belly >= 100.0f)
            pop(g, g.toddler.pp - Vec2{0, 150}, hands_line(g.input, BROWN_READY, g.score.pop_text), STINK, 34,
                PopTag::Ready);
    }
}
