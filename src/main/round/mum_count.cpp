// Mum counts: "That's ONE", "That's TWO", and the Floppy Noodle wriggle that dodges one.
#include <algorithm>

#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "main/game.h"

// Handles being caught without ending the round. watch picks the outcome: a wriggle if the perk is
// unspent, a count while strikes remain below the last, otherwise a bust. Both methods here stop
// Mum in a state that mum_rest later ends.
int Game::max_strikes() const { return run.empty() ? MAX_STRIKES : 2; }

void Game::mum_counts(Mum& m, Vec2 at) {
    ++strikes;
    m.seen = 0.0f;
    m.state = MumState::Gag;
    m.timer = COUNT_GAG;
    m.route.clear();
    // Well under the 100 that starts a hunt.
    suspicion = 55.0f;
    combo = 0;
    combo_t = 0.0f;
    timeout_t = COUNT_TIMEOUT;
    const bool first = strikes == 1;
    mum_say(rng.pick(first ? COUNT_ONE : COUNT_TWO));
    pop(at + Vec2{0, -150}, first ? "THAT'S ONE!" : "THAT'S TWO!", first ? ORANGE : RED, 48, "count");
    play("slip", 0.7f);
    buzz(120);
    shake = std::max(shake, 8.0f);
}

void Game::noodle_escape() {
    // Set for good here, so the next catch costs a strike.
    noodle_used = true;
    mum.seen = 0.0f;
    mum.state = MumState::Slip;
    mum.timer = NOODLE_SLIP;
    mum.route.clear();
    // Raises low suspicion but never lowers a higher one.
    suspicion = std::max(suspicion, 70.0f);
    mum_say(rng.pick(NOODLE));
    pop(pp + Vec2{0, -150}, "WRIGGLED FREE!", PINK, 44, "noodle");
    play("slip", 1.3f);
    hitstop = 0.15f;
    sugar_t = std::max(sugar_t, 2.0f);
}
