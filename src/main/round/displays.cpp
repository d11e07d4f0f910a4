// End displays: running into one brings the whole lot down.
#include <cctype>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

// Brings down a standing display when the toddler touches it at speed. update_displays tests speed
// and contact, and cascade marks the display, sets its items falling and hands out the noise,
// score and goals. The knocked flag makes each collapse happen once.
void Game::update_displays() {
    if (pv.length() <= DISPLAY_RUN_SPEED) return;
    for (std::size_t i = 0; i < displays.size(); ++i)
        if (!displays[i].knocked && displays[i].r.grown(PLAYER_R + 6.0f).contains(pp)) cascade(static_cast<int>(i));
}

void Game::cascade(int i) {
    // Must come before the cast below, where a negative index would become a huge one.
    if (i < 0 || i >= static_cast<int>(displays.size())) return;
    Display& d = displays[static_cast<std::size_t>(i)];
    if (d.knocked) return;
    d.knocked = true;
    // Nothing leaves the shelf here; each item gets its own delay of up to 0.6, so the pile comes
    // down in a ripple.
    for (Item& it : items)
        if (it.alive && it.shelf && it.disp == i) it.pend = static_cast<float>(rng.range(0.0, 0.6));

    const Vec2 c = d.r.centre();
    pop_text.assign("CLEANUP ON ");
    // toupper is undefined for negative values, hence the unsigned char cast.
    for (char ch : AI->name) pop_text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    pop(c - Vec2{0, 70}, pop_text.append("!"), YELLOW, 40, "cascade");
    if (aisle == Aisle::Produce && i == 0) {
        add_chaos(1000.0f, false);
        big_stamp(rng.pick(MELON_BOSS), "+1,000  (the melons have fallen)", GREEN);
        goal_event(GoalEvent::MelonBoss);
    }
    add_chaos(100.0f * mult());
    play("crash");
    caption_sound("crash", c);
    shake = 18.0f;
    hitstop = 0.12f;
    buzz(120);
    noise(c, 10.0f);
    pa_say(rng.pick(PA_CASCADE));
    goal_event(i == 0 ? GoalEvent::Pyramid : GoalEvent::Melons);
}
