#include <algorithm>
#include <cmath>

#include "crude/kit.h"

namespace crude {

namespace {
double hash(int i, int salt) {
    // Single precision gives other values; the whole hash stays in doubles.
    double s = static_cast<double>(boil) * 31.0 + static_cast<double>(salt);
    double x = std::sin(static_cast<double>(i) * 12.9898 + s * 78.233) * 43758.5453;
    return x - std::floor(x);
}

// Hashes only change when `boil` ticks, so a frame mostly asks for values it asked for
// last frame: keep them in a small direct-mapped table instead of calling sin again.
struct Slot {
    int boil, salt, i;
    float v;
    bool used;
};
constexpr unsigned SLOTS = 8192;
Slot slots[SLOTS];

Pts wob_scratch, ring_scratch;
}  // namespace

float rnd(int i, int salt) {
    unsigned h = (static_cast<unsigned>(salt) * 2654435761u) ^ (static_cast<unsigned>(i) * 40503u);
    Slot& s = slots[(h ^ (h >> 15)) & (SLOTS - 1)];
    if (s.used && s.boil == boil && s.salt == salt && s.i == i) return s.v;
    float v = std::min(static_cast<float>(hash(i, salt)), 0.99999994f);
    s = Slot{boil, salt, i, v, true};
    return v;
}

void wob_into(const Vec2* p, int n, float amp, int salt, Pts& out) {
    out.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out[static_cast<size_t>(i)] =
            p[i] + Vec2{(rnd(i, salt) - 0.5f) * 2.0f * amp, (rnd(i + 101, salt) - 0.5f) * 2.0f * amp};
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
    int n = std::clamp(static_cast<int>((rx + ry) * 0.35f), 8, 28);
    out.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        float a = 6.28318531f * static_cast<float>(k) / static_cast<float>(n);
        out[static_cast<size_t>(k)] = c + Vec2{std::cos(a) * rx, std::sin(a) * ry};
    }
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
    static Pts pool[16];
    static unsigned next = 0;
    Pts& out = pool[next++ % 16];
    out.assign(list);
    return out;
}

}  // namespace crude
