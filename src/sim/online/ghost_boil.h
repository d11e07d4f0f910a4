#pragma once
#include "base/boil.h"
#include "sim/game.h"

// Runs fn with the ghost round's boil counter in place of the game's, so neither wobbles the
// other: the ghost's update and its draw pass both run inside it.
template <class Fn>
void with_ghost_boil(Game& g, Fn fn) {
    const int own = crude::boil;
    crude::boil = g.online.ghost_boil;
    fn();
    g.online.ghost_boil = crude::boil;
    crude::boil = own;
}
