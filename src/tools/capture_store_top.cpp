// The top of the store as the camera brings it in: the toddler at the bean pyramid and Mum up
// at the top cross aisle looking round at it, all below the HUD band and the goal chips.
#include <cmath>

#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"

void setup_store_top(Game& g) {
    g.progress.rounds_played = 5;
    choose_aisle(g.round, Aisle::Zindle);
    start_round(g);
    activate(g, Action::Go);
    g.crowd.shoppers.clear();
    const Vec2 toddler{250, 60}, mum{540, 150};
    g.mum.timer = 1e6f;
    // The camera comes to rest on its own, as it does in play.
    float last = 1e9f;
    for (int f = 0; f < 2000 && std::abs(g.round.cam_y - last) > 0.01f; ++f) {
        last = g.round.cam_y;
        g.toddler.pp = toddler;
        g.toddler.pv = {};
        g.toddler.pface = 1.0f;
        g.mum.p = mum;
        g.mum.route.clear();
        g.mum.cart = {1, 0};
        g.frame(1.0f / 60.0f);
    }
    g.mum.state = MumState::Warn;
    g.mum.dir = (toddler - mum).unit();
}
