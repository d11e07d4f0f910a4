// The autopilot and the rewards: it runs for prizes that are safe to fetch, and
// takes a boost from an offer by tapping its card, as a person would.
#include <algorithm>

#include "tools/autopilot.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/round/powerups.h"

namespace {
constexpr float PRIZE_SEEK_R = 900.0f;
constexpr float MUM_CLEARANCE = 260.0f;  // a prize this close to Mum is not worth the walk
constexpr float RUN_SPEED = 200.0f;      // a cautious guess at how fast it gets anywhere
constexpr double READ_MIN = 0.6;
constexpr double READ_MAX = 1.5;
}  // namespace

bool Autopilot::pick_prize() {
    const MumState mum = g_.mum.state;
    if (mum == MumState::Warn || mum == MumState::Look || mum == MumState::Hunt || g_.round.end_t > 0.0f) return false;
    const Prize* best = nullptr;
    float best_d = PRIZE_SEEK_R;
    for (const Prize& pr : g_.powers.prizes) {
        float d = dist(pr.p, g_.toddler.pp);
        // Only one it can get to before it vanishes, and not from under Mum's nose.
        if (d >= best_d || pr.t + d / RUN_SPEED >= PRIZE_LIFE || dist(pr.p, g_.mum.p) < MUM_CLEARANCE) continue;
        best_d = d;
        best = &pr;
    }
    if (!best) return false;
    task_ = Task::Prize;
    prize_at_ = best->p;
    head_for(best->p, {});
    task_t_ = best_d / RUN_SPEED + 2.0f;
    return true;
}

bool Autopilot::prize_gone() const {
    return std::none_of(g_.powers.prizes.begin(), g_.powers.prizes.end(),
                        [this](const Prize& pr) { return dist(pr.p, prize_at_) < 1.0f && pr.t < PRIZE_LIFE; });
}

bool Autopilot::take_offer(float dt) {
    if (g_.powers.picking.empty()) {
        read_t_ = -1.0f;
        return false;
    }
    if (read_t_ < 0.0f) {
        // The finger comes off the stick to tap, and the cards take a moment to read.
        release_stick();
        read_t_ = static_cast<float>(rng_.range(READ_MIN, READ_MAX));
        return true;
    }
    read_t_ -= dt;
    if (read_t_ > 0.0f) return true;
    // A card that completes a pair wins; then one with a partner still to find.
    const Boost* pick = &g_.powers.picking.front();
    double best = -1.0;
    for (const Boost& id : g_.powers.picking) {
        double score = rng_.real();
        for (const SynergyDef& s : SYNERGIES) {
            if (s.a != id && s.b != id) continue;
            const Boost other = s.a == id ? s.b : s.a;
            score += has_boost(g_.powers, other) ? 10.0 : 1.0;
        }
        if (score > best) {
            best = score;
            pick = &id;
        }
    }
    tap("boost:" + std::string(name_of(*pick)));
    return true;
}
