#include "sim/round/state_hash.h"

#include "base/fnv.h"
#include "sim/game.h"

namespace {
void vec(Fnv& h, Vec2 p) {
    h.bits(p.x);
    h.bits(p.y);
}
}  // namespace

uint64_t state_hash(const Game& g) {
    // The order of the fields is part of the pinned values: add new ones at the end.
    Fnv h;
    h.s(name_of(g.shell.screen));
    h.s(name_of(g.round.outcome));
    h.bits(g.round.elapsed);
    h.bits(g.score.chaos);
    h.i(g.score.combo);
    h.i(g.mum_watch.strikes);
    h.bits(g.mum_watch.suspicion);
    h.bits(g.toddler.belly);
    vec(h, g.toddler.pp);
    vec(h, g.toddler.pv);
    for (const Item& it : g.round.items) {
        vec(h, it.p);
        h.bits(it.z);
        h.i(it.alive);
        h.i(it.shelf);
    }
    h.s(name_of(g.mum.state));
    vec(h, g.mum.p);
    vec(h, g.mum.dir);
    h.bits(g.mum.timer);
    for (const Shopper& s : g.crowd.shoppers) {
        h.s(s.ty->name);
        h.s(name_of(s.state));
        vec(h, s.p);
    }
    for (Stat s : g.score.stats) {
        // Angels and stolen were once left out of the reset and listed only once counted: while
        // they stand at 0 they stay out of the hash, so the pinned values still hold.
        const int n = g.score.stats.get(s);
        if (n == 0 && (s == Stat::Angels || s == Stat::Stolen)) continue;
        h.s(name_of(s));
        h.i(n);
    }
    for (const Slick& sl : g.mess.slicks) vec(h, sl.p);
    // Where the generator stands: one draw more or less anywhere shows here.
    h.i(static_cast<int64_t>(g.rng.state()));
    return h.h;
}
