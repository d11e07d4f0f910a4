// The busiest moment for floating words: a boost picked (its badge with it), a scream and a
// couple of knocks, all at the toddler in one frame. The seed moves the toddler across the
// aisle, walls included, and from seed 7 on up to the top of the store, the camera as far up as it goes.
#include <cmath>

#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"

void setup_pops(Game& g) {
    g.progress.rounds_played = 5;
    choose_aisle(g.round, Aisle::Zindle);
    start_round(g);
    activate(g, Action::Go);
    for (int i = 0; i < 30; ++i) g.frame(1.0f / 60.0f);
    const float x = 50.0f + static_cast<float>((g.shell.seed * 137) % 620);
    const float y = g.shell.seed >= 7 ? 330.0f : g.toddler.pp.y;
    g.toddler.pp = collide(g.round, {x, y}, 16.0f, true);
    g.toddler.pv = {};
    g.round.cam_y = std::fmax(camera_top(g), g.toddler.pp.y - (HUD_H + (g.shell.vh - HUD_H) * 0.45f));
    pick_boost(g, Boost::Butter);
    g.toddler.scream_cd = 0.0f;
    do_scream(g);
    int knocked = 0;
    for (Item& it : g.round.items) {
        if (!it.alive || !it.shelf || std::fabs(it.p.y - g.toddler.pp.y) > 200.0f) continue;
        knock(g, it, it.face * 160.0f);
        if (++knocked == 2) break;
    }
}
