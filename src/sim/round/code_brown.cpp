// The Code Brown: press with a full belly, hold to build it up, let go.
#include <algorithm>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"

// brown_hold is -1 when idle and counts seconds from 0 while building up. A press starts it,
// hold_brown adds time, and brown_release turns it into a strength for do_brown.
void brown_press(Game& g) {
    // Tap-tap: the second press lets go of the one building up.
    if (g.settings.brown_tap && g.toddler.brown_hold >= 0.0f) {
        brown_release(g);
        return;
    }
    if (g.shell.screen != Screen::Play || g.round.end_t > 0.0f || g.toddler.belly < 100.0f ||
        g.toddler.brown_hold >= 0.0f)
        return;
    g.toddler.brown_hold = 0.0f;
    play(g, Sound::Creak, 0.6f);
    caption_sound(g, CaptionId::Strain, g.toddler.pp);
    buzz(g, 40);
}

void hold_brown(Game& g, float dt) {
    if (g.toddler.brown_hold < 0.0f) return;
    g.toddler.brown_hold += dt;
    // Holding too long lets go by itself, in tap mode as well.
    if (g.toddler.brown_hold > BROWN_MAX_HOLD) {
        pop(g, g.toddler.pp - Vec2{0, 150}, "couldn't hold it", STINK, 30);
        brown_release(g);
    }
}

// In tap mode lifting the finger does nothing; the second press releases instead.
void brown_let_go(Game& g) {
    if (!g.settings.brown_tap) brown_release(g);
}

void brown_release(Game& g) {
    if (g.toddler.brown_hold < 0.0f) return;
    // Strength runs from 0 to 1 and is full at BROWN_HOLD seconds, so holding longer adds nothing.
    // Juice gives full strength even to a quick tap.
    float k = g.powers.power == Power::Juice ? 1.0f : std::clamp(g.toddler.brown_hold / BROWN_HOLD, 0.0f, 1.0f);
    g.toddler.brown_hold = -1.0f;
    do_brown(g, k);
}

void do_brown(Game& g, float k) {
    // Checked again because the round can end during the hold; the build-up is then dropped but
    // the belly stays full.
    if (g.shell.screen != Screen::Play || g.round.end_t > 0.0f || g.toddler.belly < 100.0f) return;
    g.toddler.belly = 0.0f;
    g.score.stats[Stat::Browns] += 1;
    g.mum_watch.last_crime = "the Code Brown";
    // From 0.5 to 1.2 times BROWN_R; a half-built one gets 0.85.
    float r = BROWN_R * (0.5f + 0.7f * k);
    if (perk_in_play(g) == Perk::Fibre) {
        r *= FIBRE_CLOUD;
        g.toddler.gag_self = FIBRE_GAG;
        pop(g, g.toddler.pp - Vec2{0, 170}, g.rng.pick(FIBRE), STINK, 28, PopTag::Fibre);
    }
    StinkCloud c;
    c.p = g.toddler.pp;
    c.life = 3.5f + 2.5f * k;
    c.r = r;
    g.mess.clouds.push_back(c);
    play(g, Sound::Fart, 1.3f - 0.5f * k);
    caption_sound(g, CaptionId::Brown, g.toddler.pp);
    set_shake(g.shell, 10.0f + 12.0f * k);
    g.score.hitstop = 0.05f + 0.1f * k;
    buzz(g, static_cast<int>(120.0f + 200.0f * k));
    pop(g, g.toddler.pp - Vec2{0, 130}, (k >= 1.0f ? "MEGA " : "") + g.rng.pick(BROWNS), STINK,
        static_cast<int>(44.0f + 18.0f * k), PopTag::Brown);
    // At half strength and combo 10 this is 220 times 2.0, so 440 chaos.
    add_chaos(g, (120.0f + 200.0f * k) * mult(g.score));
    burst(g, g.toddler.pp - Vec2{0, 20}, POOP, static_cast<int>(8.0f + 10.0f * k), 160.0f + 140.0f * k);
    noise(g, g.toddler.pp, 5.0f);
    pa_say(g, g.rng.pick(PA_BROWN));
}
