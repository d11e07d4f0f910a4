// Down they go: a spill or a flying tin takes a shopper's legs away.
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/crowd.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// Overwrites whatever the shopper was doing. Getting up leads to Walk, so a run to Mum is broken
// off and has to start again from shopper_notice().
void trip(Game& g, Shopper& s, float pts) {
    s.state = ShopperState::Slip;
    s.timer = 2.0f;
    // This also counts down during the two seconds on the floor, leaving about three on foot
    // before another spill can trip the shopper.
    s.slip_cd = 5.0f;
    s.route.clear();
    add_chaos(g, pts * mult(g.score));
    g.score.stats[Stat::Slips] += 1;
    const ShopperType& ty = *s.ty;
    say(s, ty.slip[g.rng.pick_index(ty.slip.size())]);
    pop(g, s.p - Vec2{0, 120}, SLIPS[g.rng.pick_index(SLIPS.size())], SKY, 32, PopTag::Slip);
    play(g, Sound::Slip, static_cast<float>(g.rng.range(0.9, 1.2)));
    caption_sound(g, CaptionId::Slip, s.p);
    if (ty.kind == ShopperKind::Gary) {
        goal_event(g, GoalEvent::SlipGary);
        award(g, Badge::Gary);
    }
}
