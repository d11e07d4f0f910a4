// Frozen Foods: drifting fog and hiding at the wall freezers while Mum hunts.
#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/palette.h"
#include "sim/game.h"
#include "sim/round/hazards.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"

void update_fog(Game& g, float dt) {
    for (FogBlob& f : g.hazards.fog) {
        f.p += f.v * dt;
        // Only sideways is bounded; the vertical drift wanders off for good.
        if (f.p.x < FOG_X_MIN || f.p.x > FOG_X_MAX) f.v.x = -f.v.x;
    }
}

bool in_freezer(const Game& g) {
    return g.round.aisle == Aisle::Frozen && (g.toddler.pp.x < FREEZER_LEFT_X || g.toddler.pp.x > FREEZER_RIGHT_X) &&
           innocent(g);
}

void update_freezer_hide(Game& g) {
    if (g.mum.state != MumState::Hunt) {
        g.hazards.hid_this_hunt = false;
        return;
    }
    if (g.hazards.hid_this_hunt || !in_freezer(g)) return;
    g.hazards.hid_this_hunt = true;
    pop(g, g.toddler.pp - Vec2{0, 130}, g.rng.pick(FREEZER_HIDE), SKY, 30, PopTag::Freezer);
    goal_event(g, GoalEvent::FreezerHide);
}
