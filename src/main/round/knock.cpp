// An item knocked off its shelf or display: launch, score and feedback.
#include <algorithm>
#include <string>

#include "content/items.h"
#include "content/palette.h"
#include "content/prices.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

void Game::knock(Item& it, Vec2 push, bool quiet) {
    const ItemDef& def = item_def(it.kind);
    it.shelf = false;
    it.pend = -1.0f;

    Vec2 side{-it.face.y, it.face.x};
    // Two draws in one expression would come out in whatever order the compiler likes.
    const float ahead = static_cast<float>(rng.range(140.0, 280.0));
    const float aside = static_cast<float>(rng.range(-60.0, 60.0));
    it.v = it.face * ahead + push * 0.55f + side * aside;
    // Loose produce is light: it flies further than anything on a display.
    if (aisle == Aisle::Produce && it.disp < 0) it.v *= 1.5f;
    goal_event(GoalEvent::Knock, it.kind);
    it.z = 22.0f;
    it.vz = static_cast<float>(rng.range(80.0, 200.0));
    it.spin = static_cast<float>(rng.range(-12.0, 12.0));

    ++combo;
    combo_t = combo_window();
    damages += price_of(it.kind);
    // The receipt lists kinds by name.
    ++wrecked[std::string(name_of(it.kind))];
    if (it.kind == ItemKind::Eggs) ++eggs_total;
    if (combo >= 20) award("combo20");
    if (combo >= 50) award("combo50");
    last_crime.assign("knocking over the ").append(name_of(it.kind));
    if (!run.empty()) run.best_combo = std::max(run.best_combo, combo);

    if (it.special) {
        it.special = false;
        pop(it.p + it.face * 30.0f - Vec2{0, 40}, "SPECIAL CAN!", YELLOW, 34, "special");
        drop_prize(it.p + it.face * 60.0f);
    }
    check_section_clear(it.sec, it.p, it.face);
    combo_tier();
    add_chaos(static_cast<float>(def.pts) * mult());

    stats["knocked"] += 1;
    guilty_t = GUILT;
    if (!quiet) {
        pop(it.p + it.face * 20.0f, rng.pick(BONKS), def.col, 30, "bonk");
        shake = std::max(shake, 3.0f);
        buzz(10);
    }
    play("bonk", static_cast<float>(rng.range(0.85, 1.3)));
    combo_cheer();
}
