// Witnesses: who can see the toddler, who notices it misbehaving, and the run to
// tell Mum.
#include <cmath>

#include "content/mum_lines.h"
#include "content/shopper_lines.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// A shelf in between defeats everything, hearing included. After that, close range works in any
// direction, and beyond it the point must lie in the view cone.
bool sees(const Game& g, const Shopper& s, Vec2 p) {
    if (!los(g.round, s.p, p)) return false;
    // The positions are compared exactly, so the Pacifier hides the toddler only from callers that
    // pass g.toddler.pp itself.
    if (p == g.toddler.pp && g.powers.power == Power::Pacifier) return false;
    if (in_flour(g.mess, p)) return false;
    // The checkout is quieter, so they hear further.
    float hear = g.round.aisle == Aisle::Checkout ? HEAR * 1.7f : HEAR;
    if (dist(s.p, p) <= hear) return true;
    // Security's refreshed vis replaces the type's fixed vision: at suspicion 50 it is 200 + 90 =
    // 290. The cone reaches 0.9 radians, about 52 degrees, to each side of the facing.
    float range = s.vis > 0.0f ? s.vis : s.ty->vision;
    return in_cone(s.p, s.dir, range, 0.9f, p);
}

// Called after the state branch on every step. Types with no tattle value never react, and neither
// does a shopper who is down, frozen, filming, fleeing or already on the way to Mum.
void shopper_notice(Game& g, Shopper& s, float dt) {
    if (s.told || s.ty->tattle <= 0.0f) return;
    if (s.state != ShopperState::Walk && s.state != ShopperState::Browse && s.state != ShopperState::Leave && s.state != ShopperState::Restock) return;
    if (g.toddler.guilty_t <= 0.0f || !sees(g, s, g.toddler.pp)) {
        // Notice drains as fast as it fills, so short glimpses add up: 0.2 seconds seen and then
        // 0.1 hidden still leaves 0.1 towards the 0.25 limit.
        s.notice = std::max(0.0f, s.notice - dt);
        return;
    }
    s.notice += dt;
    if (s.notice <= 0.25f) return;
    if (s.ty->kind == ShopperKind::Teen) {
        // Why tell Mum when you could go viral?
        s.state = ShopperState::Film;
        s.timer = 4.5f;
        // shopper_film() pays for the chaos made after this point, so the level has to be stored
        // now.
        s.c0 = g.score.chaos;
        s.route.clear();
        // Without this the Teen would pass the state check again while leaving and could start a
        // second film.
        s.told = true;
        say(s, FILMING[g.rng.pick_index(FILMING.size())]);
        play(g, Sound::Viral, 0.8f);
        caption_sound(g, CaptionId::Film, s.p);
        return;
    }
    s.state = ShopperState::Tattle;
    route_into(g.round, s.p, g.mum.p, s.route);
    say(s, "!");
    g.score.stats[Stat::Spotted] += 1;
    witnessed(g);
    play(g, Sound::Tattle, 1.3f);
    caption_sound(g, CaptionId::Gasp, s.p);
}

// Life has already dropped by dt this step, so life + dt is its previous value. With dt 0.1, going
// from 10.05 to 9.95 turns the doubled whole number from 20 to 19, and the route is planned
// afresh.
void shopper_tattle(Game& g, Shopper& s, float spd, float dt) {
    // Mum keeps moving: re-aim twice a second.
    if (static_cast<int>(s.life * 2.0f) != static_cast<int>((s.life + dt) * 2.0f))
        route_into(g.round, s.p, g.mum.p, s.route);
    walk_route(g, s, spd * 1.5f, dt);
    if (dist(s.p, g.mum.p) > 70.0f) return;
    g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + s.ty->tattle);
    g.mum_watch.alarm_by_tattle = true;
    g.score.stats[Stat::Tattles] += 1;
    // A tattler who gets through counts twice, once on noticing and once here, each time against
    // whatever last_crime is at that moment.
    witnessed(g);
    s.told = true;
    const ShopperType& ty = *s.ty;
    say(s, ty.tell[g.rng.pick_index(ty.tell.size())]);
    mum_say(g, MUM_HEARD[g.rng.pick_index(MUM_HEARD.size())]);
    play(g, Sound::Tattle);
    caption_sound(g, CaptionId::Tell, s.p);
    s.state = ShopperState::Leave;
    route_into(g.round, s.p, nearest_exit(s.p), s.route);
}
