// Pushing into a shelf charges it; a full charge topples the whole section.
#include <algorithm>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

namespace {
// Turns leaning on a shelf into a toppled section. update_charge() asks push_section() which
// section is being pushed, fills charge at the pace set by charge_len(), and calls topple() when
// it reaches 1. topple() only gives the items a delay in pend, and from then on the searches here
// skip them.
constexpr float SECTION_PICK_R = 70.0f;  // how far from the pushed point an item still belongs to the push
}

int Game::push_section(Vec2 move) const {
    // Also keeps a zero move away from unit() below.
    if (move.length() < (thumb_on ? 0.3f : 0.5f) || end_t > 0.0f) return -1;
    const float reach = PLAYER_R + (thumb_on ? 14.0f : 3.0f);
    const Vec2 wish = move.unit();
    for (const Rect& r : shelves) {
        const Vec2 q{std::clamp(pp.x, r.x, r.x + r.w), std::clamp(pp.y, r.y, r.y + r.h)};
        const Vec2 d = q - pp;
        const float l = d.length();
        // The lower bound guards the division by l when the toddler's centre is on or inside the
        // shelf.
        if (l > reach || l < 0.1f) continue;
        // 0.55 allows about 57 degrees either side of straight on; with thumb_on the direction
        // does not matter.
        if (!thumb_on && wish.dot(d / l) < 0.55f) continue;
        // Only the first shelf within reach counts, even when it has nothing left.
        int best = -1;
        float best_d = SECTION_PICK_R;
        for (const Item& it : items) {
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

float Game::charge_len() const {
    // Wrecking returns at once, so no perk or boost alters its 0.08 seconds.
    if (power == Power::Wrecking) return 0.08f;
    float t = CHARGE_T;
    if (perk_in_play() == Perk::Noodle) t *= NOODLE_CHARGE;
    if (has_boost(Boost::Butter)) t *= BUTTER_CHARGE;
    if (thumb_on) t *= THUMB_CHARGE;
    return t;
}

void Game::update_charge(Vec2 move, float dt) {
    const int sec = push_section(move);
    pushing = sec >= 0;
    if (!pushing) {
        // A full charge drains in a quarter of a second. charge_sec is kept until it is empty, so
        // a short slip off the shelf resumes the same push.
        charge = std::max(0.0f, charge - 4.0f * dt);
        if (charge <= 0.0f) charge_sec = -1;
        return;
    }
    // Charge belongs to one section and cannot be carried along the shelf to the next.
    if (sec != charge_sec) {
        charge = 0.0f;
        charge_sec = sec;
        play("creak", static_cast<float>(rng.range(0.9, 1.1)));
        caption_sound("creak", section_middle(sec));
    }
    charge += dt / charge_len();
    guilty_t = std::max(guilty_t, 0.4f);
    if (charge >= 1.0f) {
        topple(charge_sec);
        charge = 0.0f;
        charge_sec = -1;
    }
}

void Game::topple(int sec, bool chained) {
    if (dad.present && dad.state == DadState::Sleep) award("sleepy");
    int n = 0;
    for (Item& it : items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f || it.sec != sec) continue;
        // The random delay staggers the fall over up to 0.45 seconds.
        it.pend = static_cast<float>(rng.range(0.0, 0.45));
        ++n;
    }
    // An empty section earns nothing and sets off no neighbours.
    if (n == 0) return;

    stats["topples"] += 1;
    add_chaos(150.0f * mult());
    pop(pp - Vec2{0, 125}, rng.pick(TOPPLES), ORANGE, 44, "topple");
    play("crash", static_cast<float>(rng.range(0.9, 1.1)));
    caption_sound("crash", section_middle(sec));
    play("stomp");
    hitstop = 0.07f;
    stomp_t = 0.5f;
    if (stats.get("topples") == 1 || rng.real() < 0.2) pa_say(rng.pick(PA_TOPPLE));
    shake = std::max(shake, 14.0f);
    buzz(150);
    noise(pp, 7.0f);
    goal_event(GoalEvent::Topple);

    // A chained topple stops here, so the chain does not run on from it.
    if (chained || !has_boost(Boost::Domino)) return;
    for (int next : {sec - 1, sec + 1})
        if (sections.count(next)) topple_later(next);
}
