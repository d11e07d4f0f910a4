// Timed powers from prizes: granting one, its clock, and the Shopping Magnet.
#include <algorithm>
#include <cmath>

#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/powers.h"
#include "content/items.h"
#include "main/game.h"

namespace {
bool magnet_prey(ShopperState state) {
    return state == ShopperState::Walk || state == ShopperState::Browse || state == ShopperState::Leave || state == ShopperState::Tattle || state == ShopperState::Restock;
}
}  // namespace

void Game::update_powers(float dt) {
    prize_cd -= dt;
    update_dominoes(dt);
    update_prizes(dt);
    if (power) {
        power_t -= dt;
        if (power_t <= 0.0f) {
            pop(pp - Vec2{0, 130}, "(wore off)", GREY, 26, "power");
            power.reset();
            power_t = 0.0f;
        }
    }
    if (power == Power::Magnet) update_magnet(dt);
    update_tornado(dt);
}

void Game::grant_power(Power id) {
    const PowerDef& def = power_row(id);
    // A new power simply takes over from the one running.
    power = id;
    power_t = def.t;
    powers_taken.push_back(id);
    stats["powers"] += 1;
    if (id == Power::Juice || id == Power::Pacifier) award(std::string(name_of(id)));
    big_stamp(def.name, def.desc, def.col);
    play("star");
    buzz(90);
    if (stats.get("powers") == 1 || rng.real() < 0.3) pa_say(rng.pick(PA_POWER));
    if (id == Power::Juice) belly = 100.0f;
    if (id == Power::Sonic) scream_cd = 0.0f;
}

void Game::update_magnet(float dt) {
    // The nearest grown-up out and about; Mum only when no shopper qualifies.
    const Vec2* target = nullptr;
    float best = MAGNET_TARGET_R;
    for (const Shopper& s : shoppers) {
        if (!magnet_prey(s.state)) continue;
        float d = dist(s.p, pp);
        if (d <= best) {
            best = d;
            target = &s.p;
        }
    }
    // Someone at a left exit is half out of the store: not worth aiming at.
    if (target && target->x < 0.0f) target = nullptr;
    if (!target && dist(mum.p, pp) <= MAGNET_TARGET_R &&
        (mum.state == MumState::Browse || mum.state == MumState::Warn || mum.state == MumState::Look))
        target = &mum.p;

    const float ease = 1.0f - std::exp(-MAGNET_EASE * dt);
    for (Item& it : items) {
        if (!it.alive || it.shelf || dist(it.p, pp) > MAGNET_R) continue;
        Vec2 aim;
        if (target) {
            aim = *target;
        } else {
            float a = 3.0f * t + static_cast<float>(it.salt);
            aim = pp + Vec2{std::cos(a), std::sin(a)} * MAGNET_ORBIT;
        }
        Vec2 want = (aim - it.p).unit() * MAGNET_SPEED;
        it.v += (want - it.v) * ease;
        // Held items never get swept up as old debris.
        it.age = std::min(it.age, DEBRIS_LIFE - 3.0f);
    }
}
