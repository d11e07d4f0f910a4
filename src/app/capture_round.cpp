// A canned moment of a round for the play capture: a busy store with something
// of everything the round view and the HUD show.
#include <cmath>

#include "content/palette.h"
#include "main/game.h"

namespace {
void busy_store(Game& g) {
    // Past the tutorial, so the HUD shows as for most players.
    g.rounds_played = 5;
    g.aisle = Aisle::Zindle;
    g.start_round();
    g.screen = Screen::Play;
    g.elapsed = 48.0f;
    g.pp = {185, 1280};
    g.pv = {120, -40};
    g.cam_y = 640;
    g.chaos = 7420;
    g.stars = 1;
    g.combo = 12;
    g.combo_t = 1.0f;
    g.strikes = 1;
    g.suspicion = 52;
    g.belly = 100;
    g.scream_cd = 2.5f;
    g.list_i = 2;
    if (!g.goals.empty()) g.goals[0].done = true;
    if (g.goals.size() > 1) g.goals[1].n = g.goals[1].g.need > 1 ? g.goals[1].g.need / 2 : 0;

    // Mum looks up the aisle from below the toddler.
    g.mum.p = {535, 1560};
    g.mum.state = MumState::Look;
    g.mum.timer = 2.0f;
    g.mum.dir = Vec2{-0.45f, -1.0f}.unit();
    g.mum.cart = {0, 1};
    g.mum.seen = 0.2f;

    // A few groceries in the air and on the floor near the toddler.
    int knocked = 0;
    for (Item& it : g.items) {
        if (!it.shelf || std::fabs(it.p.y - g.pp.y) > 160 || it.p.x > 360) continue;
        g.knock(it, {140.0f, static_cast<float>(-40 + 30 * knocked)}, true);
        if (++knocked == 5) break;
    }
    Slick sl;
    sl.p = {300, 1180};
    sl.r = 34;
    sl.col = hex(0xf4d35e);
    sl.salt = 17;
    g.slicks.push_back(sl);
    StinkCloud cloud;
    cloud.p = {470, 1080};
    cloud.t = 1.2f;
    cloud.r = 110;
    g.clouds.push_back(cloud);

    if (!g.shoppers.empty()) {
        Shopper& s = g.shoppers.front();
        s.p = {520, 1200};
        s.state = ShopperState::Walk;
        s.say = "Is that child... unsupervised?";
        s.say_t = 2.0f;
    }
    g.pop(g.pp + Vec2{0, -90}, "+240", YELLOW, 34);
    g.pa_say("Clean-up on aisle Zindle. Bring the big mop. And a priest.", true);
    g.pa.t = 2.6f;
    g.big_stamp("FUSS!", "next: TANTRUM at 10,000", ORANGE, 1);
    g.stamps.front().t = 0.5f;
    // The finger on the floor steering the toddler.
    g.joy_idx = 0;
    g.joy_o = {260, 1000};
    g.joy_p = {330, 980};
}
}  // namespace

void setup_play(Game& g) { busy_store(g); }
