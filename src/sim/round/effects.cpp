// Short-lived things age: texts, particles, scream rings and clouds.
#include <algorithm>

#include "content/items.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/score_steps.h"

void update_fx(Game& g, float dt) {
    age_feedback(g, dt);
    for (ScreamRing& r : g.mess.rings) r.t += dt;
    std::erase_if(g.mess.rings, [](const ScreamRing& r) { return r.t >= RING_LIFE; });
    // Stink clouds are removed by update_clouds once they have faded.
    for (StinkCloud& c : g.mess.clouds) c.t += dt;
    for (FlourCloud& f : g.mess.flours) f.t += dt;
    std::erase_if(g.mess.flours, [](const FlourCloud& f) { return f.t >= f.life + 1.0f; });
}
