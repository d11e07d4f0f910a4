// Dad on his bench: follows the match, dozes, glances up now and then, and
// tells Mum if he catches the toddler at it.
#include <algorithm>

#include "content/dad_lines.h"
#include "content/dad_rules.h"
#include "content/store_layout.h"
#include "main/game.h"

namespace {
void dad_say(Dad& d, const std::string& line, float t) {
    d.say = line;
    d.say_t = t;
}
}  // namespace

// One timer drives the cycle: Sports, sometimes Sleep, then Warn, Look and back to Sports.
void Game::update_dad(float dt) {
    if (!dad.present) return;
    dad.timer -= dt;
    dad.say_t -= dt;
    dad.cd -= dt;

    if (dad.state == DadState::Sports || dad.state == DadState::Sleep) {
        const bool asleep = dad.state == DadState::Sleep;
        // say_t keeps falling below zero, so it also measures how long he has been silent. Scaling
        // the chance by dt keeps the muttering rate much the same at any frame rate.
        if (dad.say_t < DAD_QUIET && rng.real() < DAD_MUTTER * dt)
            dad_say(dad, rng.pick(asleep ? DAD_SLEEP : DAD_SPORTS), 2.0f);
        if (dad.timer > 0.0f) return;
        // Only Sports can lead to Sleep. When a nap's timer runs out, asleep is true and he goes
        // straight to Warn.
        if (!asleep && rng.real() < DAD_SLEEP_P) {
            dad.state = DadState::Sleep;
            dad.timer = static_cast<float>(rng.range(8.0, 14.0));
            return;
        }
        dad.state = DadState::Warn;
        dad.timer = DAD_WARN_LEN;
        dad_say(dad, rng.pick(DAD_LOOK), DAD_WARN_LEN);
        // He looks where the toddler is now and keeps looking there.
        dad.dir = dist(pp, DAD_P) > 1.0f ? (pp - DAD_P).unit() : Vec2{-1, 0};
    } else if (dad.state == DadState::Warn) {
        if (dad.timer > 0.0f) return;
        dad.state = DadState::Look;
        dad.timer = DAD_LOOK_LEN;
    } else if (dad.state == DadState::Look) {
        const bool sees = in_cone(DAD_P, dad.dir, DAD_RANGE, DAD_HALF, pp) && los(DAD_P, pp) &&
                          power != Power::Pacifier && !in_freezer() && !in_flour(pp);
        // The cooldown limits him to one telling per DAD_TELL_CD, even if the toddler stays in
        // view and up to mischief.
        if (sees && !innocent() && dad.cd <= 0.0f && end_t <= 0.0f) {
            dad.cd = DAD_TELL_CD;
            dad_say(dad, rng.pick(DAD_TELL), 2.4f);
            suspicion = std::min(100.0f, suspicion + DAD_TATTLE);
            stats["tattles"] += 1;
            witnessed();
            play("tattle", 0.8f);
            caption_sound("dad", DAD_P);
            mum_say(MUM_TO_DAD);
        }
        if (dad.timer > 0.0f) return;
        // A telling resets cd to DAD_TELL_CD, so the all-clear line is held back until cd has
        // dropped below DAD_FINE_CD.
        if (dad.cd < DAD_FINE_CD) dad_say(dad, rng.pick(DAD_FINE), 1.6f);
        dad.state = DadState::Sports;
        dad.timer = static_cast<float>(rng.range(8.0, 13.0));
    }
}
