// The busiest moment for floating words: a boost picked (its badge with it), a scream and a
// couple of knocks, all at the toddler in one frame. The seed moves the toddler across the
// aisle, walls included, and from seed 7 on up to the top of the store, where the camera stops.
#include <cmath>

#include "content/store_layout.h"
#include "main/game.h"

void setup_pops(Game& g) {
    g.rounds_played = 5;
    g.aisle = Aisle::Zindle;
    g.start_round();
    g.activate("go");
    for (int i = 0; i < 30; ++i) g.frame(1.0f / 60.0f);
    const float x = 50.0f + static_cast<float>((g.seed * 137) % 620);
    const float y = g.seed >= 7 ? 330.0f : g.pp.y;
    g.pp = g.collide({x, y}, 16.0f, true);
    g.pv = {};
    g.cam_y = std::fmax(0.0f, g.pp.y - (HUD_H + (g.vh - HUD_H) * 0.45f));
    g.pick_boost(Boost::Butter);
    g.scream_cd = 0.0f;
    g.do_scream();
    int knocked = 0;
    for (Item& it : g.items) {
        if (!it.alive || !it.shelf || std::fabs(it.p.y - g.pp.y) > 200.0f) continue;
        g.knock(it, it.face * 160.0f);
        if (++knocked == 2) break;
    }
}
