// Mum's look: the sweeping cone, what she can see, and the toddler who freezes in it.
#include <algorithm>
#include <cmath>

#include "base/commas.h"
#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/palette.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/geometry.h"
#include "sim/round/hazards.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

namespace {
// Turns what Mum sees into strikes, busts or rewards. mum_look sweeps her gaze and mum_hunt points
// it at the toddler, and both then call watch, which fills or drains her seen meter. A full meter
// leads to a practice warning, an escape, a count or the end of the round, so callers must check
// her state again afterwards. A toddler who is visible but innocent during a look goes to deniable
// instead.
bool has(const std::vector<std::string>& list, const char* id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void mum_look(Game& g, float dt) {
    g.mum.timer -= dt;
    g.mum.lt += dt;
    // The sine starts at zero, so the sweep opens on base and swings SWEEP_WIDTH to either side.
    g.mum.dir = rotated(g.mum.base, std::sin(g.mum.lt * SWEEP_RATE) * SWEEP_WIDTH);
    watch(g, g.mum, dt);
    // A count, an escape or a bust has already moved her on.
    if (g.mum.state != MumState::Look || g.round.end_t > 0.0f) return;
    if (g.mum.timer <= 0.0f) {
        g.mum.state = MumState::Browse;
        g.mum.timer = next_look(g);
        mum_say(g, g.rng.pick(MUM_CLEAR));
    }
}

void watch(Game& g, Mum& m, float dt) {
    bool cone = in_cone(m.p, m.dir, mum_range(g), mum_half(g.mum_watch), g.toddler.pp);
    // The extra cone points behind her, with 45% of her range and a fixed half-angle.
    if (!cone && has(g.mum_watch.mum_ups, "eyes")) cone = in_cone(m.p, -m.dir, 0.45f * mum_range(g), 0.45f, g.toddler.pp);
    const bool sight = cone && los(g.round, m.p, g.toddler.pp);
    const bool floury = in_flour(g.mess, g.toddler.pp);
    const bool visible = sight && !in_freezer(g) && g.powers.power != Power::Pacifier && !floury;
    if (sight && floury && m.state == MumState::Look) award(g, Badge::Ghost);

    // Early in a hunt only mischief counts; after that being seen at all does.
    const bool hunting = m.state == MumState::Hunt && m.timer < 5.0f;
    // mum_looks_up has already counted this look, so the first one reads 1. Practice costs no
    // strike, and tut_warned keeps the message from repeating while the meter stays full.
    const bool practice = g.round.tut && g.round.tut_looks <= 1 && m.state == MumState::Look;

    if (visible && (hunting || !innocent(g))) {
        // The meter drains as fast as it fills: 0.2 s in view and 0.1 s out leaves 0.1 s.
        m.seen += dt;
        if (m.seen >= MUM_SEE) {
            if (practice) {
                if (!g.round.tut_warned) {
                    g.round.tut_warned = true;
                    pop(g, g.toddler.pp + Vec2{0, -150}, "She'd have caught you! Freeze next time.", RED, 30,
                        PopTag::Tut);
                }
            } else if (perk_in_play(g) == Perk::Noodle && !g.mum_watch.noodle_used) {
                noodle_escape(g);
            } else if (g.mum_watch.strikes < max_strikes(g.modes) - 1) {
                mum_counts(g, m, g.toddler.pp);
            } else {
                ++g.mum_watch.strikes;
                g.mum_watch.bust_reason = caught_for(g);
                end_round(g, Outcome::Busted);
            }
        }
    } else {
        m.seen = std::max(0.0f, m.seen - dt);
    }

    // Needs visible, not just sight: a toddler hidden by flour, freezer or pacifier earns nothing
    // for holding still.
    m.angel = visible && m.state == MumState::Look && innocent(g);
    if (m.angel && g.round.end_t <= 0.0f) deniable(g, m);
}

// A toddler frozen in plain sight gets away with the last few seconds of mischief.
void deniable(Game& g, Mum& m) {
    if (!m.denied) {
        // Set even when there is no recent chaos to pay for, so mischief later in the same look
        // cannot claim the bonus.
        m.denied = true;
        goal_event(g, GoalEvent::Angel);
        g.score.stats[Stat::Angels] += 1;
        float r = recent_chaos(g);
        if (r > 0.0f) {
            // Pays at least 100: recent chaos of 40 pays 100, and 250 pays 250. The boost
            // multiplies after that floor.
            float bonus = std::max(100.0f, r);
            if (has_boost(g.powers, Boost::Angel)) bonus *= ANGEL_PAY;
            add_chaos(g, bonus, false);
            g.score.stats[Stat::Deniable] += 1;
            g.score.slowmo = 0.7f;
            big_stamp(g, g.rng.pick(DENY), "+", PINK)
                .sub.append(commas(static_cast<long long>(bonus)))
                .append("  (Mum saw nothing)");
            play(g, Sound::Sugar, 0.7f);
            buzz(g, 60);
            goal_event(g, GoalEvent::Deniable);
        }
    }
    // Tested apart from the bonus, so it can still pay later in the same look.
    if (!m.close && dist(m.p, g.toddler.pp) < CLOSE_R) {
        m.close = true;
        g.score.stats[Stat::Close] += 1;
        add_chaos(g, 200.0f, false);
        pop(g, g.toddler.pp + Vec2{0, -150}, "CLOSE CALL! +200", PINK, 36, PopTag::Close);
        goal_event(g, GoalEvent::Close);
    }
}

float mum_range(const Game& g) {
    // Suspicion widens the range before the factors apply: at 50 it adds 55, which Frozen then
    // cuts to 72% with the rest.
    float r = MUM_RANGE + 110.0f * g.mum_watch.suspicion / 100.0f;
    if (g.round.aisle == Aisle::Frozen) r *= 0.72f;
    if (has(g.mum_watch.mum_ups, "glasses")) r *= 1.18f;
    if (g.modes.twist == Twist::Glasses) r *= 0.75f;
    return r;
}

float mum_half(const MumWatch& mum_watch) { return MUM_HALF + 0.25f * mum_watch.suspicion / 100.0f; }

// The first match wins, so a toddler chewing while pushing is reported as chewing.
BustReason caught_for(const Game& g) {
    if (g.toddler.chew_t > 0.0f) return BustReason::Chewed;
    if (g.toddler.pushing) return BustReason::Pushed;
    if (g.toddler.brown_hold >= 0.0f) return BustReason::Clenched;
    if (!innocent(g)) return BustReason::Moved;
    // Standing still and caught all the same: she was hunting, sent by whoever last raised the alarm.
    return g.mum_watch.alarm_by_tattle ? BustReason::Tattle : BustReason::Noise;
}

bool innocent(const Game& g) {
    // Standing still does not excuse these. A negative brown_hold means no hold is under way.
    if (g.toddler.chew_t > 0.0f || g.toddler.brown_hold >= 0.0f || g.toddler.pushing) return false;
    // Frozen tolerates far more speed, up to 170, as long as last_move is close to zero.
    if (g.round.aisle == Aisle::Frozen) return g.toddler.last_move.length() < 0.2f && g.toddler.pspeed < 170.0f;
    return g.toddler.pspeed < STILL && g.toddler.pv.length() < 2.0f * STILL;
}
