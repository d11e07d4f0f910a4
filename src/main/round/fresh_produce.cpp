// Fresh Produce: the misters spray one wall section at a time and wash its spills away.
#include <algorithm>
#include <cmath>

#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/palette.h"
#include "main/game.h"

// Runs the misters: a timed spray over one wall section that removes spills, counts the toddler's
// time in the mist and throws off droplets. mist.t is the spray time left and mist.next the wait
// until another may start. mist_zone turns the chosen side and height into the rectangle that
// update_mist works with.
Rect Game::mist_zone() const { return {MIST_X[mist.side == 0 ? 0 : 1], mist.y, MIST_W, MIST_H}; }

void Game::update_mist(float dt) {
    // Runs down during a spray too, so the gap is measured from start to start, though a spray is
    // never cut short.
    mist.next -= dt;
    if (mist.t > 0.0f) {
        mist.t -= dt;
        const Rect zone = mist_zone();
        const std::size_t before = slicks.size();
        std::erase_if(slicks, [&](const Slick& s) { return zone.contains(s.p); });
        if (slicks.size() < before && rng.real() < 0.5)
            pop({zone.centre().x, zone.centre().y - 60}, rng.pick(MISTER), SKY, 26, "mist");

        if (zone.grown(MIST_REACH).contains(pp)) {
            // Fires once per whole second gathered: 0.98 plus 0.05 passes 1. The total carries
            // over between sprays.
            const float whole = std::floor(mist_acc);
            mist_acc += dt;
            if (std::floor(mist_acc) > whole) goal_event(GoalEvent::Mist);
        }

        if (rng.real() < 0.8) {
            const bool left = mist.side == 0;
            Particle q;
            q.p = {left ? 80.0f : 640.0f, zone.y + static_cast<float>(rng.real()) * MIST_H};
            const float out = static_cast<float>(rng.range(40.0, 140.0));
            q.v = {left ? out : -out, static_cast<float>(rng.range(-20.0, 20.0))};
            q.col = SKY;
            q.col.a = 0.7f;
            q.life = 0.7f;
            q.r = 6.0f;
            parts.push_back(q);
        }
    } else if (mist.next <= 0.0f) {
        mist.next = static_cast<float>(rng.range(MIST_GAP_MIN, MIST_GAP_MAX));
        mist.t = MIST_SPRAY_T;
        mist.side = rng.integer() % 2;
        // Side and height must be set before the caption below asks mist_zone for its centre.
        mist.y = MIST_TOP + static_cast<float>(rng.integer() % MIST_SECTIONS) * MIST_H;
        play("fart", 2.2f);
        caption_sound("mist", mist_zone().centre());
    }
}
