// One step of the aisle's own hazards; each aisle's are in a file of their own.
#include "sim/game.h"
#include "sim/round/hazards.h"

void update_aisle(Game& g, float dt) {
    g.toddler.scan_cd -= dt;
    if (g.round.aisle == Aisle::Frozen) {
        update_fog(g, dt);
        update_freezer_hide(g);
    } else if (g.round.aisle == Aisle::Produce) {
        update_mist(g, dt);
    } else if (g.round.aisle == Aisle::Checkout) {
        update_belt(g.round, dt);
        update_cashier(g, dt);
    }
}
