// Timed powers from prizes: granting one, its clock, and the Shopping Magnet.
#include <algorithm>
#include <cmath>

#include "content/items.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

namespace {
bool magnet_prey(ShopperState state) {
    return state == ShopperState::Walk || state == ShopperState::Browse || state == ShopperState::Leave || state == ShopperState::Tattle || state == ShopperState::Restock;
}
}  // namespace

void update_powers(Game& g, float dt) {
    g.powers.prize_cd -= dt;
    update_dominoes(g, dt);
    update_prizes(g, dt);
    if (g.powers.power) {
        g.powers.power_t -= dt;
        if (g.powers.power_t <= 0.0f) {
            pop(g, g.toddler.pp - Vec2{0, 130}, "(wore off)", GREY, 26, PopTag::Power);
            g.powers.power.reset();
            g.powers.power_t = 0.0f;
        }
    }
    if (g.powers.power == Power::Magnet) update_magnet(g, dt);
    update_tornado(g, dt);
}

void grant_power(Game& g, Power id) {
    const PowerDef& def = power_row(id);
    // A new power simply takes over from the one running.
    g.powers.power = id;
    g.powers.power_t = def.t;
    g.powers.powers_taken.push_back(id);
    g.score.stats[Stat::Powers] += 1;
    if (id == Power::Juice) award(g, Badge::Juice);
    if (id == Power::Pacifier) award(g, Badge::Pacifier);
    big_stamp(g, def.name, def.desc, def.col);
    play(g, Sound::Star);
    buzz(g, 90);
    if (g.score.stats.get(Stat::Powers) == 1 || g.rng.real() < 0.3) pa_say(g, g.rng.pick(PA_POWER));
    if (id == Power::Juice) g.toddler.belly = 100.0f;
    if (id == Power::Sonic) g.toddler.scream_cd = 0.0f;
}

void update_magnet(Game& g, float dt) {
    // The nearest grown-up out and about; Mum only when no shopper qualifies.
    const Vec2* target = nullptr;
    float best = MAGNET_TARGET_R;
    for (const Shopper& s : g.crowd.shoppers) {
        if (!magnet_prey(s.state)) continue;
        float d = dist(s.p, g.toddler.pp);
        if (d <= best) {
            best = d;
            target = &s.p;
        }
    }
    // Someone at a left exit is half out of the store: not worth aiming at.
    if (target && target->x < 0.0f) target = nullptr;
    if (!target && dist(g.mum.p, g.toddler.pp) <= MAGNET_TARGET_R &&
        (g.mum.state == MumState::Browse || g.mum.state == MumState::Warn ||
         g.mum.state == MumState::Look))
        target = &g.mum.p;

    const float ease = 1.0f - std::exp(-MAGNET_EASE * dt);
    for (Item& it : g.round.items) {
        if (!it.alive || it.shelf || dist(it.p, g.toddler.pp) > MAGNET_R) continue;
        Vec2 aim;
        if (target) {
            aim = *target;
        } else {
            float a = 3.0f * g.shell.t + static_cast<float>(it.salt);
            aim = g.toddler.pp + Vec2{std::cos(a), std::sin(a)} * MAGNET_ORBIT;
        }
        Vec2 want = (aim - it.p).unit() * MAGNET_SPEED;
        it.v += (want - it.v) * ease;
        // Held items never get swept up as old debris.
        it.age = std::min(it.age, DEBRIS_LIFE - 3.0f);
    }
}
