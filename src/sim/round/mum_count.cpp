// Mum counts: "That's ONE", "That's TWO", and the Floppy Noodle wriggle that dodges one.
#include <algorithm>

#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "sim/game.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"

// Settles what happens once Mum has seen enough, short of a bust. watch calls mum_counts while a
// strike can still be spared, or noodle_escape once a round when that perk is in play. Both empty
// her seen meter and leave her in a state that mum_rest times out.
int max_strikes(const ModeState& modes) { return modes.run.empty() ? MAX_STRIKES : 2; }

void mum_counts(Game& g, Mum& m, Vec2 at) {
    ++g.mum_watch.strikes;
    m.seen = 0.0f;
    m.state = MumState::Gag;
    m.timer = COUNT_GAG;
    m.route.clear();
    // Below 100, so a count is not followed at once by a hunt; in the finale update_mum pins it
    // back to 100.
    g.mum_watch.suspicion = 55.0f;
    g.score.combo = 0;
    g.score.combo_t = 0.0f;
    g.mum_watch.timeout_t = COUNT_TIMEOUT;
    const bool first = g.mum_watch.strikes == 1;
    mum_say(g, g.rng.pick(first ? COUNT_ONE : COUNT_TWO));
    pop(g, at + Vec2{0, -150}, first ? "THAT'S ONE!" : "THAT'S TWO!", first ? ORANGE : RED, 48, PopTag::Count);
    play(g, Sound::Slip, 0.7f);
    buzz(g, 120);
    shake_at_least(g.shell, 8.0f);
}

void noodle_escape(Game& g) {
    g.mum_watch.noodle_used = true;
    g.mum.seen = 0.0f;
    g.mum.state = MumState::Slip;
    g.mum.timer = NOODLE_SLIP;
    g.mum.route.clear();
    // Raises suspicion to 70 but never lowers it.
    g.mum_watch.suspicion = std::max(g.mum_watch.suspicion, 70.0f);
    mum_say(g, g.rng.pick(NOODLE));
    pop(g, g.toddler.pp + Vec2{0, -150}, "WRIGGLED FREE!", PINK, 44, PopTag::Noodle);
    play(g, Sound::Slip, 1.3f);
    g.score.hitstop = 0.15f;
    g.toddler.sugar_t = std::max(g.toddler.sugar_t, 2.0f);
}
