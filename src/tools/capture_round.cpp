// A canned moment of a round for the play capture: a busy store with something
// of everything the round view and the HUD show.
#include <cmath>

#include "content/palette.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/shell.h"

namespace {
void busy_store(Game& g) {
    // Past the tutorial, so the HUD shows as for most players.
    g.progress.rounds_played = 5;
    choose_aisle(g.round, Aisle::Zindle);
    start_round(g);
    show_screen(g.shell, Screen::Play);
    g.round.elapsed = 48.0f;
    g.toddler.pp = {185, 1280};
    g.toddler.pv = {120, -40};
    g.round.cam_y = 640;
    g.score.chaos = 7420;
    g.score.stars = 1;
    g.score.combo = 12;
    g.score.combo_t = 1.0f;
    g.mum_watch.strikes = 1;
    g.mum_watch.suspicion = 52;
    g.toddler.belly = 100;
    g.toddler.scream_cd = 2.5f;
    g.score.list_i = 2;
    if (!g.score.goals.empty()) g.score.goals[0].done = true;
    if (g.score.goals.size() > 1) g.score.goals[1].n = g.score.goals[1].g.need > 1 ? g.score.goals[1].g.need / 2 : 0;

    // Mum looks up the aisle from below the toddler.
    g.mum.p = {535, 1560};
    g.mum.state = MumState::Look;
    g.mum.timer = 2.0f;
    g.mum.dir = Vec2{-0.45f, -1.0f}.unit();
    g.mum.cart = {0, 1};
    g.mum.seen = 0.2f;

    // A few groceries in the air and on the floor near the toddler.
    int knocked = 0;
    for (Item& it : g.round.items) {
        if (!it.shelf || std::fabs(it.p.y - g.toddler.pp.y) > 160 || it.p.x > 360) continue;
        knock(g, it, {140.0f, static_cast<float>(-40 + 30 * knocked)}, true);
        if (++knocked == 5) break;
    }
    Slick sl;
    sl.p = {300, 1180};
    sl.r = 34;
    sl.col = hex(0xf4d35e);
    sl.salt = 17;
    g.mess.slicks.push_back(sl);
    StinkCloud cloud;
    cloud.p = {470, 1080};
    cloud.t = 1.2f;
    cloud.r = 110;
    g.mess.clouds.push_back(cloud);

    if (!g.crowd.shoppers.empty()) {
        Shopper& s = g.crowd.shoppers.front();
        s.p = {520, 1200};
        s.state = ShopperState::Walk;
        s.say = "Is that child... unsupervised?";
        s.say_t = 2.0f;
    }
    pop(g, g.toddler.pp + Vec2{0, -90}, "+240", YELLOW, 34);
    pa_say(g, "Clean-up on aisle Zindle. Bring the big mop. And a priest.", true);
    g.score.pa.t = 2.6f;
    big_stamp(g, "FUSS!", "next: TANTRUM at 10,000", ORANGE, 1);
    g.score.stamps.front().t = 0.5f;
    // The finger on the floor steering the toddler.
    g.input.joy_idx = 0;
    g.input.joy_o = {260, 1000};
    g.input.joy_p = {330, 980};
}
}  // namespace

void setup_play(Game& g) { busy_store(g); }
