// Running past a shelf fast enough sweeps the nearest item off it.
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/toddler.h"

void sweep(Game& g, float) {
    if (g.toddler.pspeed <= SWEEP_SPEED || g.toddler.sweep_cd > 0.0f) return;
    Item* best = nullptr;
    // Starting from REACH folds the range limit into the nearest-item test.
    float best_d = REACH;
    for (Item& it : g.round.items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f) continue;
        float d = dist(it.p, g.toddler.pp);
        if (d < best_d) {
            best_d = d;
            best = &it;
        }
    }
    if (!best) return;
    knock(g, *best, g.toddler.pv);
    // Set only after a knock, so a fast run past empty shelves costs no cooldown and the next item
    // within reach goes at once.
    g.toddler.sweep_cd = g.powers.power == Power::Zoomies ? SWEEP_CD * 0.5f : SWEEP_CD;
}
