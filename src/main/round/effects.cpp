// Short-lived things age: texts, particles, scream rings and clouds.
#include <algorithm>

#include "content/items.h"
#include "main/game.h"

void Game::update_fx(float dt) {
    age_feedback(dt);
    for (ScreamRing& r : rings) r.t += dt;
    std::erase_if(rings, [](const ScreamRing& r) { return r.t >= RING_LIFE; });
    // Stink clouds are removed by update_clouds once they have faded.
    for (StinkCloud& c : clouds) c.t += dt;
    for (FlourCloud& f : flours) f.t += dt;
    std::erase_if(flours, [](const FlourCloud& f) { return f.t >= f.life + 1.0f; });
}
