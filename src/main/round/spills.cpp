// What lies on the floor: who slips on it, who gets stuck in it.
#include <algorithm>

#include "main/game.h"

bool Game::in_honey(Vec2 p) const {
    return std::any_of(slicks.begin(), slicks.end(),
                       [p](const Slick& sl) { return sl.kind == SlickKind::Honey && dist(p, sl.p) < sl.r; });
}

Slick* Game::slick_at(Vec2 p) {
    for (Slick& sl : slicks)
        if (sl.kind != SlickKind::Smear && sl.kind != SlickKind::Honey && dist(p, sl.p) < sl.r + 6.0f) return &sl;
    return nullptr;
}

void Game::use_slick(Slick& sl) {
    if (--sl.uses > 0) return;
    if (sl.kind == SlickKind::Peel) {
        std::erase_if(slicks, [&sl](const Slick& s) { return &s == &sl; });
        return;
    }
    // A smear keeps its age, so an old spill that is used up may vanish at once.
    sl.kind = SlickKind::Smear;
}
