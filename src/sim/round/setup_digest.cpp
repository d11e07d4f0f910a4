// A fingerprint of a round's set-up: the store, its items, the goals, the twist and the
// first shoppers. Two installations that set up the same daily or party round print the
// same one, so it is built from explicit bytes, never from memory layouts.
#include <cmath>
#include <cstdio>

#include "base/fnv.h"
#include "sim/game.h"
#include "sim/progress/daily.h"

namespace {
// Hundredths of a unit: the last bit of a float never decides the fingerprint.
struct Digest : Fnv {
    void f(float x) { i(std::llround(static_cast<double>(x) * 100.0)); }
    void v(Vec2 p) {
        f(p.x);
        f(p.y);
    }
    void r(const Rect& q) {
        f(q.x);
        f(q.y);
        f(q.w);
        f(q.h);
    }
};
}  // namespace

uint64_t setup_digest(const Game& g) {
    Digest h;
    h.s(name_of(g.round.aisle));
    h.s(twist_name(g.modes.twist));
    for (const Rect& q : g.round.shelves) h.r(q);
    for (const Display& d : g.round.displays) h.r(d.r);
    for (const auto& [id, slots] : g.round.sections) {
        h.i(id);
        for (const Slot& sl : slots) {
            h.s(name_of(sl.kind));  // by name, so the fingerprint never follows the enum's order
            h.v(sl.p);
        }
    }
    for (const Item& it : g.round.items) {
        h.s(name_of(it.kind));
        h.v(it.p);
        h.v(it.face);
        h.i(it.salt);
        h.i(it.disp);
    }
    for (const FogBlob& b : g.hazards.fog) {
        h.v(b.p);
        h.f(b.r);
        h.v(b.v);
    }
    for (const Goal& goal : g.score.goals) h.s(goal.g.id);
    for (const Shopper& s : g.crowd.shoppers) {
        h.s(s.ty->name);
        h.v(s.p);
        h.i(s.salt);
        h.f(s.ph);
        h.f(s.life);
        for (Vec2 p : s.route) h.v(p);
    }
    return h.h;
}

std::string setup_text(const ModeState& modes) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(modes.setup_hash));
    return buf;
}
