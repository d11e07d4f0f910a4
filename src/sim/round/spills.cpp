// What lies on the floor: who slips on it, who gets stuck in it.
#include <algorithm>

#include "sim/game.h"
#include "sim/round/mess.h"

bool in_honey(const MessState& mess, Vec2 p) {
    return std::any_of(mess.slicks.begin(), mess.slicks.end(),
                       [p](const Slick& sl) { return sl.kind == SlickKind::Honey && dist(p, sl.p) < sl.r; });
}

Slick* slick_at(Game& g, Vec2 p) {
    for (Slick& sl : g.mess.slicks)
        if (sl.kind != SlickKind::Smear && sl.kind != SlickKind::Honey && dist(p, sl.p) < sl.r + 6.0f) return &sl;
    return nullptr;
}

void use_slick(Game& g, Slick& sl) {
    if (--sl.uses > 0) return;
    if (sl.kind == SlickKind::Peel) {
        std::erase_if(g.mess.slicks, [&sl](const Slick& s) { return &s == &sl; });
        return;
    }
    // A smear keeps its age, so an old spill that is used up may vanish at once.
    sl.kind = SlickKind::Smear;
}
