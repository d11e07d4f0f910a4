// Pushing into a shelf charges it; a full charge topples the whole section.
#include <algorithm>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/mum.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"

namespace {
// Turns a steady push into a toppled section. update_charge asks push_section which section is
// being leaned on and fills a charge from 0 to 1; at 1, topple gives that section's items random
// delays and pays out the score and effects. The charge belongs to one section at a time, held in
// charge_sec. An item whose pend is 0 or more has already been toppled, so it neither attracts a
// push nor falls twice.
constexpr float SECTION_PICK_R = 70.0f;  // how far from the pushed point an item still belongs to the push
}

int push_section(const Game& g, Vec2 move) {
    // Thumb steering accepts a weaker push here and a longer reach below. Once end_t runs, nothing
    // can be pushed.
    if (move.length() < (g.settings.thumb_on ? 0.3f : 0.5f) || g.round.end_t > 0.0f) return -1;
    const float reach = PLAYER_R + (g.settings.thumb_on ? 14.0f : 3.0f);
    const Vec2 wish = move.unit();
    for (const Rect& r : g.round.shelves) {
        // Clamping the toddler's centre to the rectangle gives the nearest point of the shelf. A
        // centre inside the shelf gives length 0, which the 0.1 limit skips before d / l could
        // divide by it.
        const Vec2 q{std::clamp(g.toddler.pp.x, r.x, r.x + r.w), std::clamp(g.toddler.pp.y, r.y, r.y + r.h)};
        const Vec2 d = q - g.toddler.pp;
        const float l = d.length();
        if (l > reach || l < 0.1f) continue;
        // Both vectors have length 1, so the dot product is the cosine of the angle between them:
        // 0.55 allows about 57 degrees either side. Thumb steering skips this test.
        if (!g.settings.thumb_on && wish.dot(d / l) < 0.55f) continue;
        // Only the first shelf within reach counts, even when it has nothing left.
        int best = -1;
        float best_d = SECTION_PICK_R;
        for (const Item& it : g.round.items) {
            if (!it.alive || !it.shelf || it.pend >= 0.0f || it.disp >= 0) continue;
            float di = dist(it.p, q);
            if (di < best_d) {
                best_d = di;
                best = it.sec;
            }
        }
        return best;
    }
    return -1;
}

float charge_len(const Game& g) {
    // Returns before the other factors, so no perk, boost or setting changes the wrecking time.
    if (g.powers.power == Power::Wrecking) return 0.08f;
    float t = CHARGE_T;
    if (perk_in_play(g) == Perk::Noodle) t *= NOODLE_CHARGE;
    if (has_boost(g.powers, Boost::Butter)) t *= BUTTER_CHARGE;
    if (g.settings.thumb_on) t *= THUMB_CHARGE;
    return t;
}

void update_charge(Game& g, Vec2 move, float dt) {
    const int sec = push_section(g, move);
    g.toddler.pushing = sec >= 0;
    if (!g.toddler.pushing) {
        // A full charge drains in a quarter of a second. charge_sec is kept until then, so a brief
        // slip resumes the same charge without a new creak.
        g.toddler.charge = std::max(0.0f, g.toddler.charge - 4.0f * dt);
        if (g.toddler.charge <= 0.0f) g.toddler.charge_sec = -1;
        return;
    }
    // Charge gathered on one section never counts towards another.
    if (sec != g.toddler.charge_sec) {
        g.toddler.charge = 0.0f;
        g.toddler.charge_sec = sec;
        play(g, Sound::Creak, static_cast<float>(g.rng.range(0.9, 1.1)));
        caption_sound(g, CaptionId::Creak, section_middle(g, sec));
    }
    // charge is a fraction, not seconds: with a length of 0.08, a dt of 0.016 adds 0.2. If the
    // length changes mid-push, the part already filled stands.
    g.toddler.charge += dt / charge_len(g);
    // The maximum keeps a longer guilty time from being cut short.
    g.toddler.guilty_t = std::max(g.toddler.guilty_t, 0.4f);
    if (g.toddler.charge >= 1.0f) {
        topple(g, g.toddler.charge_sec);
        g.toddler.charge = 0.0f;
        g.toddler.charge_sec = -1;
    }
}

void topple(Game& g, int sec, bool chained) {
    if (g.crowd.dad.present && g.crowd.dad.state == DadState::Sleep) award(g, Badge::Sleepy);
    int n = 0;
    for (Item& it : g.round.items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f || it.sec != sec) continue;
        // Random delays of up to 0.45 make the items fall in a ragged run instead of all at once.
        it.pend = static_cast<float>(g.rng.range(0.0, 0.45));
        ++n;
    }
    // A section with nothing left to fall earns no score and sets off no neighbours.
    if (n == 0) return;

    // Counted before the announcement below, whose test for 1 relies on this topple being
    // included.
    g.score.stats[Stat::Topples] += 1;
    add_chaos(g, 150.0f * mult(g.score));
    pop(g, g.toddler.pp - Vec2{0, 125}, g.rng.pick(TOPPLES), ORANGE, 44, PopTag::Topple);
    play(g, Sound::Crash, static_cast<float>(g.rng.range(0.9, 1.1)));
    caption_sound(g, CaptionId::Crash, section_middle(g, sec));
    play(g, Sound::Stomp);
    g.score.hitstop = 0.07f;
    g.toddler.stomp_t = 0.5f;
    if (g.score.stats.get(Stat::Topples) == 1 || g.rng.real() < 0.2) pa_say(g, g.rng.pick(PA_TOPPLE));
    shake_at_least(g.shell, 14.0f);
    buzz(g, 150);
    noise(g, g.toddler.pp, 7.0f);
    goal_event(g, GoalEvent::Topple);

    // A chained topple stops here, so it spreads no further. Otherwise, with the boost, section 5
    // queues 4 and 6, as far as they exist.
    if (chained || !has_boost(g.powers, Boost::Domino)) return;
    for (int next : {sec - 1, sec + 1})
        if (g.round.sections.count(next)) topple_later(g, next);
}
