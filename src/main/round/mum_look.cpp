// Mum's look: the sweeping cone, what she can see, and the toddler who freezes in it.
#include <algorithm>
#include <cmath>

#include "base/commas.h"
#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "main/game.h"

namespace {
bool has(const std::vector<std::string>& list, const char* id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// Swings the cone around the base direction as a sine of the time spent looking, then lets watch
// judge what it covers. The timer is tested after watch, so the last step of a look can still
// catch the toddler.
void Game::mum_look(float dt) {
    mum.timer -= dt;
    mum.lt += dt;
    mum.dir = rotated(mum.base, std::sin(mum.lt * SWEEP_RATE) * SWEEP_WIDTH);
    watch(mum, dt);
    // A count, an escape or a bust has already moved her on.
    if (mum.state != MumState::Look || end_t > 0.0f) return;
    if (mum.timer <= 0.0f) {
        mum.state = MumState::Browse;
        mum.timer = next_look();
        mum_say(rng.pick(MUM_CLEAR));
    }
}

// Shared by looking and hunting. Time in view while guilty builds up in m.seen, and reaching
// MUM_SEE triggers the catch; otherwise it drains at the same rate, so a short glimpse is
// forgiven. A catch may change her state or end the round, so callers must check both afterwards.
void Game::watch(Mum& m, float dt) {
    bool cone = in_cone(m.p, m.dir, mum_range(), mum_half(), pp);
    // The upgrade adds a second, shorter cone behind her, at 45 percent of her range.
    if (!cone && has(mum_ups, "eyes")) cone = in_cone(m.p, -m.dir, 0.45f * mum_range(), 0.45f, pp);
    const bool sight = cone && los(m.p, pp);
    const bool floury = in_flour(pp);
    const bool visible = sight && !in_freezer() && power != Power::Pacifier && !floury;
    if (sight && floury && m.state == MumState::Look) award("ghost");

    // Early in a hunt only mischief counts; after that being seen at all does.
    const bool hunting = m.state == MumState::Hunt && m.timer < 5.0f;
    // The first tutorial look only warns, and costs no strike.
    const bool practice = tut && tut_looks <= 1 && m.state == MumState::Look;

    if (visible && (hunting || !innocent())) {
        m.seen += dt;
        if (m.seen >= MUM_SEE) {
            if (practice) {
                if (!tut_warned) {
                    tut_warned = true;
                    pop(pp + Vec2{0, -150}, "She'd have caught you! Freeze next time.", RED, 30, "tut");
                }
            } else if (perk_in_play() == Perk::Noodle && !noodle_used) {
                noodle_escape();
            } else if (strikes < max_strikes() - 1) {
                mum_counts(m, pp);
            } else {
                ++strikes;
                bust_reason = caught_for();
                end_round(Outcome::Busted);
            }
        }
    } else {
        m.seen = std::max(0.0f, m.seen - dt);
    }

    // Read after the catch logic, so a count that has just moved her to Gag pays no bonus.
    m.angel = visible && m.state == MumState::Look && innocent();
    if (m.angel && end_t <= 0.0f) deniable(m);
}

// A toddler frozen in plain sight gets away with the last few seconds of mischief.
void Game::deniable(Mum& m) {
    if (!m.denied) {
        // Set before the chaos is checked: a freeze with nothing recent to deny still uses up this
        // look's chance.
        m.denied = true;
        goal_event(GoalEvent::Angel);
        stats["angels"] += 1;
        float r = recent_chaos();
        if (r > 0.0f) {
            // Pays at least 100, so recent chaos of 40 gives 100 and 250 gives 250, before any
            // boost.
            float bonus = std::max(100.0f, r);
            if (has_boost(Boost::Angel)) bonus *= ANGEL_PAY;
            add_chaos(bonus, false);
            stats["deniable"] += 1;
            slowmo = 0.7f;
            big_stamp(rng.pick(DENY), "+", PINK).sub.append(commas(static_cast<long long>(bonus))).append("  (Mum saw nothing)");
            play("sugar", 0.7f);
            buzz(60);
            goal_event(GoalEvent::Deniable);
        }
    }
    // Has its own flag, so it can still pay later in the same look if she comes near enough.
    if (!m.close && dist(m.p, pp) < CLOSE_R) {
        m.close = true;
        stats["close"] += 1;
        add_chaos(200.0f, false);
        pop(pp + Vec2{0, -150}, "CLOSE CALL! +200", PINK, 36, "close");
        goal_event(GoalEvent::Close);
    }
}

// Suspicion adds up to 110 before the factors, which multiply together: the upgrade and the twist
// at once give 1.18 times 0.75, or 0.885.
float Game::mum_range() const {
    float r = MUM_RANGE + 110.0f * suspicion / 100.0f;
    if (aisle == Aisle::Frozen) r *= 0.72f;
    if (has(mum_ups, "glasses")) r *= 1.18f;
    if (twist == Twist::Glasses) r *= 0.75f;
    return r;
}

float Game::mum_half() const { return MUM_HALF + 0.25f * suspicion / 100.0f; }

// The first match wins, so a toddler who was both chewing and moving is blamed for chewing.
BustReason Game::caught_for() const {
    if (chew_t > 0.0f) return BustReason::Chewed;
    if (pushing) return BustReason::Pushed;
    if (brown_hold >= 0.0f) return BustReason::Clenched;
    if (!innocent()) return BustReason::Moved;
    // Standing still and caught all the same: she was hunting, sent by whoever last raised the alarm.
    return alarm_by_tattle ? BustReason::Tattle : BustReason::Noise;
}

// The shared test for doing nothing wrong, used by Mum, Dad and the freezer hiding place.
bool Game::innocent() const {
    if (chew_t > 0.0f || brown_hold >= 0.0f || pushing) return false;
    // In Frozen the test rests on last_move and allows a pspeed of up to 170, so a toddler still
    // gliding can pass as frozen.
    if (aisle == Aisle::Frozen) return last_move.length() < 0.2f && pspeed < 170.0f;
    return pspeed < STILL && pv.length() < 2.0f * STILL;
}
