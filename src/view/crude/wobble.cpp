#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/turn_table.h"
#include "view/crude/kit.h"

namespace crude {

namespace {
double hash(int b, int i, int salt) {
    // Single precision gives other values; the whole hash stays in doubles.
    double s = static_cast<double>(b) * 31.0 + static_cast<double>(salt);
    double x = std::sin(static_cast<double>(i) * 12.9898 + s * 78.233) * 43758.5453;
    return x - std::floor(x);
}

float value(int b, int i, int salt) { return std::min(static_cast<float>(hash(b, i, salt)), 0.99999994f); }

// A point's jitter, x and y in [-1, 1), under boil b.
Vec2 jitter_at(int b, int i, int salt) {
    return {(value(b, i, salt) - 0.5f) * 2.0f, (value(b, i + 101, salt) - 0.5f) * 2.0f};
}

// Jitters only change when `boil` ticks, so a frame mostly asks for the ones it asked for last
// frame: keep them in a direct-mapped table instead of calling sin again. Each slot also holds
// its jitter for the next boil, worked out ahead between ticks from the list of slots in use.
struct Slot {
    int boil, salt, i;
    Vec2 v;
    int ahead_boil;
    Vec2 ahead;
    bool used;
};
constexpr unsigned SLOTS = 16384;
thread_local Slot slots[SLOTS];
thread_local std::vector<unsigned> in_use = [] {
    std::vector<unsigned> v;
    v.reserve(SLOTS);
    return v;
}();
thread_local std::size_t ahead_next = 0;
thread_local int in_use_boil = 0;

void note_in_use(unsigned at) {
    if (in_use_boil != boil) {
        in_use.clear();
        ahead_next = 0;
        in_use_boil = boil;
    }
    if (in_use.size() < SLOTS) in_use.push_back(at);
}

Vec2 jitter(int i, int salt) {
    unsigned h = (static_cast<unsigned>(salt) * 2654435761u) ^ (static_cast<unsigned>(i) * 40503u);
    const unsigned at = (h ^ (h >> 15)) & (SLOTS - 1);
    Slot& s = slots[at];
    if (s.used && s.salt == salt && s.i == i) {
        if (s.boil == boil) return s.v;
        if (s.ahead_boil == boil) {
            s.boil = boil;
            s.v = s.ahead;
            note_in_use(at);
            return s.v;
        }
    }
    const Vec2 v = jitter_at(boil, i, salt);
    s = Slot{boil, salt, i, v, boil, v, true};
    note_in_use(at);
    return v;
}

// Room for any outline the kit draws, so no frame grows them.
constexpr size_t SCRATCH_POINTS = 256;
Pts reserved(size_t n) {
    Pts p;
    p.reserve(n);
    return p;
}
thread_local Pts wob_scratch = reserved(SCRATCH_POINTS), ring_scratch = reserved(SCRATCH_POINTS);
}  // namespace

float rnd(int i, int salt) { return value(boil, i, salt); }

void boil_ahead() {
    if (still || in_use_boil != boil) return;
    // About a fifth of what is in use each frame: all of it before the next tick at 60 frames a second.
    const int next = boil + 1;
    const std::size_t budget = in_use.size() / 5 + 16;
    for (std::size_t k = 0; k < budget && ahead_next < in_use.size(); ++k) {
        Slot& s = slots[in_use[ahead_next++]];
        if (!s.used || s.boil != boil || s.ahead_boil == next) continue;
        s.ahead = jitter_at(next, s.i, s.salt);
        s.ahead_boil = next;
    }
}

void wob_into(const Vec2* p, int n, float amp, int salt, Pts& out) {
    if (still) {
        out.assign(p, p + n);
        return;
    }
    out.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = p[i] + jitter(i, salt) * amp;
}

Pts wob(const Pts& p, float amp, int salt) {
    Pts out;
    wob_into(p.data(), static_cast<int>(p.size()), amp, salt, out);
    return out;
}

const Pts& wobbled(const Vec2* p, int n, float amp, int salt) {
    wob_into(p, n, amp, salt, wob_scratch);
    return wob_scratch;
}

void ring_into(Vec2 c, float rx, float ry, Pts& out) {
    static const TurnTable turns(6.28318531f, 28);
    int n = std::clamp(static_cast<int>((rx + ry) * 0.35f), 8, 28);
    out.resize(static_cast<size_t>(n));
    const Vec2* dir = turns.of(n);
    for (int k = 0; k < n; ++k) out[static_cast<size_t>(k)] = c + Vec2{dir[k].x * rx, dir[k].y * ry};
}

Pts ring(Vec2 c, float rx, float ry) {
    Pts out;
    ring_into(c, rx, ry, out);
    return out;
}

const Pts& ring_pts(Vec2 c, float rx, float ry) {
    ring_into(c, rx, ry, ring_scratch);
    return ring_scratch;
}

const Pts& pts(std::initializer_list<Vec2> list) {
    // A few buffers in turn, so one call's points survive the next few.
    static thread_local std::array<Pts, 16> pool = [] {
        std::array<Pts, 16> made;
        for (Pts& p : made) p.reserve(64);
        return made;
    }();
    static thread_local unsigned next = 0;
    Pts& out = pool[next++ % pool.size()];
    out.assign(list);
    return out;
}

}  // namespace crude
