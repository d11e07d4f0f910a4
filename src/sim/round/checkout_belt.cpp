// The Checkout's conveyor belt carries whatever lies on it towards the till.
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/hazards.h"

void update_belt(RoundState& round, float dt) {
    for (Item& it : round.items) {
        // Something still in the air lands first.
        if (it.shelf || !it.alive || it.z > 0.0f || !BELT.contains(it.p)) continue;
        it.p.y -= BELT_SPEED * dt;
    }
}
