// End displays: running into one brings the whole lot down.
#include <cctype>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"

// A toddler moving faster than DISPLAY_RUN_SPEED near a standing display sets off cascade, which
// can also be called directly with an index. The display's knocked flag makes the collapse happen
// once, however long the toddler stays in contact. Its items are not launched here: they are given
// short random delays, while the score, sound, shake and goals for the collapse come at once.
void update_displays(Game& g) {
    if (g.toddler.pv.length() <= DISPLAY_RUN_SPEED) return;
    for (std::size_t i = 0; i < g.round.displays.size(); ++i)
        if (!g.round.displays[i].knocked && g.round.displays[i].r.grown(PLAYER_R + 6.0f).contains(g.toddler.pp))
            cascade(g, static_cast<int>(i));
}

void cascade(Game& g, int i) {
    if (i < 0 || i >= static_cast<int>(g.round.displays.size())) return;
    Display& d = g.round.displays[static_cast<std::size_t>(i)];
    if (d.knocked) return;
    d.knocked = true;
    // Delays from 0 to 0.6 make the pile crumble instead of bursting in one step. The items still
    // count as shelved until knock clears shelf and resets pend.
    for (Item& it : g.round.items)
        if (it.alive && it.shelf && it.disp == i) it.pend = static_cast<float>(g.rng.range(0.0, 0.6));

    const Vec2 c = d.r.centre();
    g.score.pop_text.assign("CLEANUP ON ");
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (char ch : g.round.AI->name)
        g.score.pop_text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    pop(g, c - Vec2{0, 70}, g.score.pop_text.append("!"), YELLOW, 40, PopTag::Cascade);
    if (g.round.aisle == Aisle::Produce && i == 0) {
        // This flat bonus comes on top of the normal award below: with a multiplier of 3, the two
        // calls pass 1,000 and 300.
        add_chaos(g, 1000.0f, false);
        big_stamp(g, g.rng.pick(MELON_BOSS), "+1,000  (the melons have fallen)", GREEN);
        goal_event(g, GoalEvent::MelonBoss);
    }
    add_chaos(g, 100.0f * mult(g.score));
    play(g, Sound::Crash);
    caption_sound(g, CaptionId::Crash, c);
    set_shake(g.shell, 18.0f);
    g.score.hitstop = 0.12f;
    buzz(g, 120);
    noise(g, c, 10.0f);
    pa_say(g, g.rng.pick(PA_CASCADE));
    // The index alone picks the goal, so display 0 in Produce raises both MelonBoss and this one.
    goal_event(g, i == 0 ? GoalEvent::Pyramid : GoalEvent::Melons);
}
