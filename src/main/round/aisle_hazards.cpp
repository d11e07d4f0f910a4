// One step of the aisle's own hazards; each aisle's are in a file of their own.
#include "main/game.h"

void Game::update_aisle(float dt) {
    scan_cd -= dt;
    if (aisle == Aisle::Frozen) {
        update_fog(dt);
        update_freezer_hide();
    } else if (aisle == Aisle::Produce) {
        update_mist(dt);
    } else if (aisle == Aisle::Checkout) {
        update_belt(dt);
        update_cashier(dt);
    }
}
