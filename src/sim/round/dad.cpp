// Dad on his bench: follows the match, dozes, glances up now and then, and
// tells Mum if he catches the toddler at it.
#include <algorithm>

#include "content/dad_lines.h"
#include "content/dad_rules.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/hazards.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

namespace {
// Dad runs as a loop of states sharing one countdown, timer: Sports, sometimes Sleep, then Warn,
// Look and back to Sports, with the branch that leaves a state setting the timer for the next. Two
// more clocks, say_t and cd, run down in every state and go on below zero, so say_t also tells how
// long he has been silent. Only Look tests whether he sees the toddler, and it does so on each
// step, with cd keeping one glance from turning into a stream of reports to Mum.
void dad_say(Dad& d, const std::string& line, float t) {
    d.say = line;
    d.say_t = t;
}
}  // namespace

void update_dad(Game& g, float dt) {
    if (!g.crowd.dad.present) return;
    g.crowd.dad.timer -= dt;
    g.crowd.dad.say_t -= dt;
    g.crowd.dad.cd -= dt;

    if (g.crowd.dad.state == DadState::Sports || g.crowd.dad.state == DadState::Sleep) {
        const bool asleep = g.crowd.dad.state == DadState::Sleep;
        // The chance is scaled by dt, so the rate of muttering stays about the same whatever the
        // step length.
        if (g.crowd.dad.say_t < DAD_QUIET && g.rng.real() < DAD_MUTTER * dt)
            dad_say(g.crowd.dad, g.rng.pick(asleep ? DAD_SLEEP : DAD_SPORTS), 2.0f);
        if (g.crowd.dad.timer > 0.0f) return;
        // Only Sports can lead to a nap. When Sleep runs out he goes to Warn, so two naps never
        // follow each other directly.
        if (!asleep && g.rng.real() < DAD_SLEEP_P) {
            g.crowd.dad.state = DadState::Sleep;
            g.crowd.dad.timer = static_cast<float>(g.rng.range(8.0, 14.0));
            return;
        }
        g.crowd.dad.state = DadState::Warn;
        g.crowd.dad.timer = DAD_WARN_LEN;
        dad_say(g.crowd.dad, g.rng.pick(DAD_LOOK), DAD_WARN_LEN);
        // He looks where the toddler is now and keeps looking there.
        g.crowd.dad.dir = dist(g.toddler.pp, DAD_P) > 1.0f ? (g.toddler.pp - DAD_P).unit() : Vec2{-1, 0};
    } else if (g.crowd.dad.state == DadState::Warn) {
        if (g.crowd.dad.timer > 0.0f) return;
        g.crowd.dad.state = DadState::Look;
        g.crowd.dad.timer = DAD_LOOK_LEN;
    } else if (g.crowd.dad.state == DadState::Look) {
        // The cone points along the direction fixed when Warn began, so a toddler who has left it
        // since then goes unseen.
        const bool sees = in_cone(DAD_P, g.crowd.dad.dir, DAD_RANGE, DAD_HALF, g.toddler.pp) &&
                          los(g.round, DAD_P, g.toddler.pp) && g.powers.power != Power::Pacifier && !in_freezer(g) &&
                          !in_flour(g.mess, g.toddler.pp);
        // Setting cd inside makes this fail on the following steps, so one sighting is told once.
        if (sees && !innocent(g) && g.crowd.dad.cd <= 0.0f && g.round.end_t <= 0.0f) {
            g.crowd.dad.cd = DAD_TELL_CD;
            dad_say(g.crowd.dad, g.rng.pick(DAD_TELL), 2.4f);
            g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + DAD_TATTLE);
            g.score.stats[Stat::Tattles] += 1;
            witnessed(g);
            play(g, Sound::Tattle, 0.8f);
            caption_sound(g, CaptionId::Dad, DAD_P);
            mum_say(g, MUM_TO_DAD);
        }
        if (g.crowd.dad.timer > 0.0f) return;
        // Telling on the toddler raises cd, and the all-clear line waits until it is below
        // DAD_FINE_CD.
        if (g.crowd.dad.cd < DAD_FINE_CD) dad_say(g.crowd.dad, g.rng.pick(DAD_FINE), 1.6f);
        g.crowd.dad.state = DadState::Sports;
        g.crowd.dad.timer = static_cast<float>(g.rng.range(8.0, 13.0));
    }
}
