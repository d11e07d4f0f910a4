// Fresh Produce: the misters spray one wall section at a time and wash its spills away.
#include <algorithm>
#include <cmath>

#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/palette.h"
#include "sim/game.h"
#include "sim/round/hazards.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// The mister switches between waiting and spraying by two clocks: t is the spray time left and
// next is the time until another may start. A new spray picks a side and a section, and mist_zone
// turns these into the rectangle that the washing, the toddler check and the caption all use.
// While it sprays, spills centred in that rectangle are removed, time spent in the mist is added
// up and droplets are thrown out.
Rect mist_zone(const HazardState& hazards) {
    return {MIST_X[hazards.mist.side == 0 ? 0 : 1], hazards.mist.y, MIST_W, MIST_H};
}

void update_mist(Game& g, float dt) {
    // Runs during the spray too, so the gap is measured from start to start: a gap of 10 with a
    // spray of 4 leaves 6 dry.
    g.hazards.mist.next -= dt;
    if (g.hazards.mist.t > 0.0f) {
        g.hazards.mist.t -= dt;
        const Rect zone = mist_zone(g.hazards);
        const std::size_t before = g.mess.slicks.size();
        std::erase_if(g.mess.slicks, [&](const Slick& s) { return zone.contains(s.p); });
        if (g.mess.slicks.size() < before && g.rng.real() < 0.5)
            pop(g, {zone.centre().x, zone.centre().y - 60}, g.rng.pick(MISTER), SKY, 26, PopTag::Mist);

        if (zone.grown(MIST_REACH).contains(g.toddler.pp)) {
            // One goal event for each whole unit of time in the mist: going from 0.98 to 1.03
            // passes 1 and fires. The total is kept when the toddler steps out.
            const float whole = std::floor(g.hazards.mist_acc);
            g.hazards.mist_acc += dt;
            if (std::floor(g.hazards.mist_acc) > whole) goal_event(g, GoalEvent::Mist);
        }

        if (g.rng.real() < 0.8) {
            const bool left = g.hazards.mist.side == 0;
            Particle q;
            // Droplets start at the wall on the spraying side and fly towards the middle.
            q.p = {left ? 80.0f : 640.0f, zone.y + static_cast<float>(g.rng.real()) * MIST_H};
            const float out = static_cast<float>(g.rng.range(40.0, 140.0));
            q.v = {left ? out : -out, static_cast<float>(g.rng.range(-20.0, 20.0))};
            q.col = SKY;
            q.col.a = 0.7f;
            q.life = 0.7f;
            q.r = 6.0f;
            g.score.parts.push_back(q);
        }
    } else if (g.hazards.mist.next <= 0.0f) {
        g.hazards.mist.next = static_cast<float>(g.rng.range(MIST_GAP_MIN, MIST_GAP_MAX));
        g.hazards.mist.t = MIST_SPRAY_T;
        // Side and section must be chosen before the caption below asks for the zone's centre.
        g.hazards.mist.side = g.rng.integer() % 2;
        g.hazards.mist.y = MIST_TOP + static_cast<float>(g.rng.integer() % MIST_SECTIONS) * MIST_H;
        play(g, Sound::Fart, 2.2f);
        caption_sound(g, CaptionId::Mist, mist_zone(g.hazards).centre());
    }
}
