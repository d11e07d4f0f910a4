// Snacks off the floor: the belly fills, sweets give a rush, lollies freeze the brain.
#include <algorithm>

#include "content/items.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

namespace {
constexpr float MOUTH_R = 30.0f;
constexpr float FLOOR_Z = 8.0f;  // higher than this a snack is still flying
constexpr float STICKY_R = 110.0f;
constexpr float STICKY_PULL = 260.0f;
}  // namespace

// Eaten items are only marked dead, not erased, so the loop over items stays valid. A full belly
// does not stop the eating.
void Game::eat_snacks() {
    const bool sticky = perk_in_play() == Perk::Sticky;
    for (Item& it : items) {
        if (it.shelf || !it.alive || it.z > FLOOR_Z) continue;
        const ItemDef& def = item_def(it.kind);
        if (def.edible <= 0) continue;
        float d = dist(it.p, pp);
        // The pull needs a moving toddler, so standing still does not draw snacks in. Below one
        // unit it is skipped, as there is hardly a direction left to normalise.
        if (sticky && d >= 1.0f && d <= STICKY_R && belly < 100.0f && pspeed > 2.0f * STILL) {
            // Runs on the real frame time, so the pull keeps its pace in slow motion.
            it.p += (pp - it.p).unit() * STICKY_PULL * frame_dt;
            d = dist(it.p, pp);
        }
        if (d > MOUTH_R) continue;

        it.alive = false;
        const float before = belly;
        belly = std::min(100.0f, belly + static_cast<float>(def.edible));
        add_chaos(3.0f);
        stats["eaten"] += 1;
        // While chew_t runs, innocent() is false, so a look from Mum or Dad can catch the toddler
        // chewing.
        chew_t = sticky ? STICKY_CHEW * CHEW : CHEW;
        goal_event(GoalEvent::Eat);
        last_crime.assign("eating ").append(name_of(it.kind)).append(" off the floor");
        // Goals match on the exact kind, none included. The call without a kind advances goals for
        // any snack, and this one advances goals that name this snack.
        goal_event(GoalEvent::Eat, it.kind);
        if (it.kind == ItemKind::Lolly) {
            brainfreeze_t = 1.0f;
            pop(pp - Vec2{0, 160}, rng.pick(BRAIN_FREEZE), SKY, 34, "brainfreeze");
        }
        pop(pp - Vec2{0, 95}, rng.pick(NOMS), WHITE, 26, "nom");
        burst(pp - Vec2{0, 50}, def.col, 5, 90.0f);
        play("chomp", static_cast<float>(rng.range(0.9, 1.2)));
        caption_sound("chomp", pp);
        if (it.kind == ItemKind::Banana || has_boost(Boost::Banana))
            slicks.push_back({it.p, 16.0f, YELLOW, SlickKind::Peel, 1, rng.integer() % 500, 0.0f});
        if (it.kind == ItemKind::Candy || twist == Twist::Sugar) {
            // Must be tested before sugar_t is refilled, or the first rush would already count as
            // a second.
            if (sugar_t > 0.0f) goal_event(GoalEvent::Sugar2);
            sugar_t = 4.0f;
            pop(pp - Vec2{0, 130}, "SUGAR RUSH!", PINK, 36, "sugar");
            play("sugar");
        }
        // Fires only on the snack that fills the belly: 95 plus 10 is capped at 100 and announces
        // it, while the next snack starts at 100 and stays quiet.
        if (before < 100.0f && belly >= 100.0f)
            pop(pp - Vec2{0, 150}, hands_line(BROWN_READY, pop_text), STINK, 34, "ready");
    }
}
