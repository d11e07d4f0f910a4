// An item knocked off its shelf or display: launch, score and feedback.
#include <algorithm>
#include <string>

#include "content/items.h"
#include "content/palette.h"
#include "content/prices.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"
#include "sim/progress/modes.h"

// Turns a standing item into a loose one and settles everything that follows from it. The launch
// comes first, then the combo, damages and tallies, then any prize and the section check, and last
// the score and feedback. From here update_items carries the item on, using the speeds set here.
// The combo goes up before anything reads it, so an item counts towards its own badge: the knock
// that takes it from 19 to 20 earns Combo20.
void knock(Game& g, Item& it, Vec2 push, bool quiet) {
    const ItemDef& def = item_def(it.kind);
    it.shelf = false;
    // Clears the delay cascade may have set, so no pending fall is left on a loose item.
    it.pend = -1.0f;

    // The facing turned a quarter, giving the sideways direction along the shelf front.
    Vec2 side{-it.face.y, it.face.x};
    // Two draws in one expression would come out in whatever order the compiler likes.
    const float ahead = static_cast<float>(g.rng.range(140.0, 280.0));
    const float aside = static_cast<float>(g.rng.range(-60.0, 60.0));
    // With face (1, 0), ahead 200, push (100, 0) and aside 30, the speed is (255, 30).
    it.v = it.face * ahead + push * 0.55f + side * aside;
    // Loose produce is light: it flies further than anything on a display.
    if (g.round.aisle == Aisle::Produce && it.disp < 0) it.v *= 1.5f;
    goal_event(g, GoalEvent::Knock, it.kind);
    it.z = 22.0f;
    it.vz = static_cast<float>(g.rng.range(80.0, 200.0));
    it.spin = static_cast<float>(g.rng.range(-12.0, 12.0));

    ++g.score.combo;
    g.score.combo_t = combo_window(g);
    g.mess.damages += price_of(it.kind);
    ++g.mess.wrecked[it.kind];
    if (it.kind == ItemKind::Eggs) count_egg(g.progress);
    if (g.score.combo >= 20) award(g, Badge::Combo20);
    if (g.score.combo >= 50) award(g, Badge::Combo50);
    // Replaces the last crime, which eat_snacks writes too, so the newest one stands.
    g.mum_watch.last_crime.assign("knocking over the ").append(name_of(it.kind));
    note_trip_combo(g.modes, g.score.combo);

    if (it.special) {
        // Cleared at once so that a can gives its prize a single time.
        it.special = false;
        pop(g, it.p + it.face * 30.0f - Vec2{0, 40}, "SPECIAL CAN!", YELLOW, 34, PopTag::Special);
        drop_prize(g, it.p + it.face * 60.0f);
    }
    check_section_clear(g, it.sec, it.p, it.face);
    combo_tier(g);
    add_chaos(g, static_cast<float>(def.pts) * mult(g.score));

    g.score.stats[Stat::Knocked] += 1;
    g.toddler.guilty_t = GUILT;
    // Quiet knocks still score, build the combo and make their sound.
    if (!quiet) {
        pop(g, it.p + it.face * 20.0f, g.rng.pick(BONKS), def.col, 30, PopTag::Bonk);
        shake_at_least(g.shell, 3.0f);
        buzz(g, 10);
    }
    play(g, Sound::Bonk, static_cast<float>(g.rng.range(0.85, 1.3)));
    combo_cheer(g);
}
