// Down they go: a spill or a flying tin takes a shopper's legs away.
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "main/game.h"

void Game::trip(Shopper& s, float pts) {
    s.state = ShopperState::Slip;
    s.timer = 2.0f;
    s.slip_cd = 5.0f;
    s.route.clear();
    add_chaos(pts * mult());
    stats["slips"] += 1;
    const ShopperType& ty = *s.ty;
    say(s, ty.slip[rng.pick_index(ty.slip.size())]);
    pop(s.p - Vec2{0, 120}, SLIPS[rng.pick_index(SLIPS.size())], SKY, 32, "slip");
    play("slip", static_cast<float>(rng.range(0.9, 1.2)));
    caption_sound("slip", s.p);
    if (ty.kind == ShopperKind::Gary) {
        goal_event(GoalEvent::SlipGary);
        award("gary");
    }
}
