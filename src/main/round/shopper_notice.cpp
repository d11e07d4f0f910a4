// Witnesses: who can see the toddler, who notices it misbehaving, and the run to
// tell Mum.
#include <cmath>

#include "content/mum_lines.h"
#include "content/shopper_lines.h"
#include "main/game.h"

bool Game::sees(const Shopper& s, Vec2 p) const {
    if (!los(s.p, p)) return false;
    // Hides the toddler only: the exact match with pp leaves checks on other points as they are.
    if (p == pp && power == Power::Pacifier) return false;
    if (in_flour(p)) return false;
    // The checkout is quieter, so they hear further.
    float hear = aisle == Aisle::Checkout ? HEAR * 1.7f : HEAR;
    // Hearing works in all directions, but walls still block it, since los was tested first.
    if (dist(s.p, p) <= hear) return true;
    // A positive vis on the shopper overrides the range of its type.
    float range = s.vis > 0.0f ? s.vis : s.ty->vision;
    return in_cone(s.p, s.dir, range, 0.9f, p);
}

void Game::shopper_notice(Shopper& s, float dt) {
    if (s.told || s.ty->tattle <= 0.0f) return;
    if (s.state != ShopperState::Walk && s.state != ShopperState::Browse && s.state != ShopperState::Leave && s.state != ShopperState::Restock) return;
    if (guilty_t <= 0.0f || !sees(s, pp)) {
        // Attention fades as fast as it builds: 0.2 s of watching and 0.1 s without leave 0.1, and
        // it takes more than 0.25 to act.
        s.notice = std::max(0.0f, s.notice - dt);
        return;
    }
    s.notice += dt;
    if (s.notice <= 0.25f) return;
    if (s.ty->kind == ShopperKind::Teen) {
        // Why tell Mum when you could go viral?
        s.state = ShopperState::Film;
        s.timer = 4.5f;
        // shopper_film pays half of the chaos made since this mark, at least 150: from 1000 to
        // 1600 gives 300.
        s.c0 = chaos;
        s.route.clear();
        s.told = true;
        say(s, FILMING[rng.pick_index(FILMING.size())]);
        play("viral", 0.8f);
        caption_sound("film", s.p);
        return;
    }
    // told stays false until Mum is reached, so a tattler stopped by a scream can notice again
    // later.
    s.state = ShopperState::Tattle;
    route_into(s.p, mum.p, s.route);
    say(s, "!");
    stats["spotted"] += 1;
    witnessed();
    play("tattle", 1.3f);
    caption_sound("gasp", s.p);
}

void Game::shopper_tattle(Shopper& s, float spd, float dt) {
    // Mum keeps moving: re-aim twice a second.
    if (static_cast<int>(s.life * 2.0f) != static_cast<int>((s.life + dt) * 2.0f)) route_into(s.p, mum.p, s.route);
    walk_route(s, spd * 1.5f, dt);
    if (dist(s.p, mum.p) > 70.0f) return;
    suspicion = std::min(100.0f, suspicion + s.ty->tattle);
    alarm_by_tattle = true;
    stats["tattles"] += 1;
    witnessed();
    // From here on shopper_notice returns at once for this shopper, so it does not start a second
    // run to Mum.
    s.told = true;
    const ShopperType& ty = *s.ty;
    say(s, ty.tell[rng.pick_index(ty.tell.size())]);
    mum_say(MUM_HEARD[rng.pick_index(MUM_HEARD.size())]);
    play("tattle");
    caption_sound("tell", s.p);
    s.state = ShopperState::Leave;
    route_into(s.p, nearest_exit(s.p), s.route);
}
