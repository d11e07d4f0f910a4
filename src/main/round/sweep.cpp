// Running past a shelf fast enough sweeps the nearest item off it.
#include "content/toddler_rules.h"
#include "main/game.h"

void Game::sweep(float) {
    if (pspeed <= SWEEP_SPEED || sweep_cd > 0.0f) return;
    Item* best = nullptr;
    float best_d = REACH;
    for (Item& it : items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f) continue;
        float d = dist(it.p, pp);
        if (d < best_d) {
            best_d = d;
            best = &it;
        }
    }
    if (!best) return;
    knock(*best, pv);
    sweep_cd = power == Power::Zoomies ? SWEEP_CD * 0.5f : SWEEP_CD;
}
