// The Code Brown: press with a full belly, hold to build it up, let go.
#include <algorithm>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

// Turns a press, a hold and a release into one stink cloud. brown_hold is the shared state:
// negative means no press is under way, anything else is the seconds held so far. Pressing sets it
// to zero, hold_brown adds time, and brown_release turns it into a strength from 0 to 1 for
// do_brown. While it is not negative, innocent() is false.
void Game::brown_press() {
    if (screen != Screen::Play || end_t > 0.0f || belly < 100.0f || brown_hold >= 0.0f) return;
    brown_hold = 0.0f;
    play("creak", 0.6f);
    caption_sound("strain", pp);
    buzz(40);
}

void Game::hold_brown(float dt) {
    if (brown_hold < 0.0f) return;
    brown_hold += dt;
    if (brown_hold > BROWN_MAX_HOLD) {
        pop(pp - Vec2{0, 150}, "couldn't hold it", STINK, 30);
        brown_release();
    }
}

void Game::brown_release() {
    if (brown_hold < 0.0f) return;
    float k = power == Power::Juice ? 1.0f : std::clamp(brown_hold / BROWN_HOLD, 0.0f, 1.0f);
    // Cleared before do_brown, which may return early; the press ends either way.
    brown_hold = -1.0f;
    do_brown(k);
}

void Game::do_brown(float k) {
    // Checked again because the round can end during the hold.
    if (screen != Screen::Play || end_t > 0.0f || belly < 100.0f) return;
    belly = 0.0f;
    stats["browns"] += 1;
    last_crime = "the Code Brown";
    // Radius runs from 0.5 of BROWN_R for a tap to 1.2 for a full hold.
    float r = BROWN_R * (0.5f + 0.7f * k);
    if (perk_in_play() == Perk::Fibre) {
        r *= FIBRE_CLOUD;
        gag_self = FIBRE_GAG;
        pop(pp - Vec2{0, 170}, rng.pick(FIBRE), STINK, 28, "fibre");
    }
    StinkCloud c;
    c.p = pp;
    c.life = 3.5f + 2.5f * k;
    c.r = r;
    clouds.push_back(c);
    play("fart", 1.3f - 0.5f * k);
    caption_sound("brown", pp);
    shake = 10.0f + 12.0f * k;
    hitstop = 0.05f + 0.1f * k;
    buzz(static_cast<int>(120.0f + 200.0f * k));
    pop(pp - Vec2{0, 130}, (k >= 1.0f ? "MEGA " : "") + rng.pick(BROWNS), STINK, static_cast<int>(44.0f + 18.0f * k),
        "brown");
    add_chaos((120.0f + 200.0f * k) * mult());
    burst(pp - Vec2{0, 20}, POOP, static_cast<int>(8.0f + 10.0f * k), 160.0f + 140.0f * k);
    noise(pp, 5.0f);
    pa_say(rng.pick(PA_BROWN));
}
