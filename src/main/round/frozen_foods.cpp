// Frozen Foods: drifting fog and hiding at the wall freezers while Mum hunts.
#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/palette.h"
#include "main/game.h"

void Game::update_fog(float dt) {
    for (FogBlob& f : fog) {
        f.p += f.v * dt;
        // Only sideways is bounded; the vertical drift wanders off for good.
        if (f.p.x < FOG_X_MIN || f.p.x > FOG_X_MAX) f.v.x = -f.v.x;
    }
}

bool Game::in_freezer() const {
    return aisle == Aisle::Frozen && (pp.x < FREEZER_LEFT_X || pp.x > FREEZER_RIGHT_X) && innocent();
}

void Game::update_freezer_hide() {
    if (mum.state != MumState::Hunt) {
        hid_this_hunt = false;
        return;
    }
    if (hid_this_hunt || !in_freezer()) return;
    hid_this_hunt = true;
    pop(pp - Vec2{0, 130}, rng.pick(FREEZER_HIDE), SKY, 30, "freezer");
    goal_event(GoalEvent::FreezerHide);
}
