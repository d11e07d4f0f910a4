/*
 * Turns polygons, strokes and textured quads into the vertex, index and batch buffers that a
 * renderer draws. Outlines are cleaned into clean_, cut into triangles in tris_ or fanned round a
 * middle point, and written out by fill_with_fringe; stroke and quad write their own vertices. All
 * of it goes through extend, which adds the indices to the last batch, so set_texture has to come
 * before the shapes it is meant for. The scratch lists are shared between shapes, so only one
 * shape can be built at a time.
 */
#include "platform/core/draw_list.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/turn_table.h"

namespace {
uint8_t to_u8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A colour's four bytes in a vertex's order, written as one word rather than byte by byte; and
// the same colour faded out, for the outer edge of a fringe.
struct Paint {
    uint32_t solid, clear;
};
// The clear word keeps the colour and drops only the alpha, so a fringe fades out without drifting
// towards black.
Paint paint(Color c) {
    const uint8_t solid[4] = {to_u8(c.r), to_u8(c.g), to_u8(c.b), to_u8(c.a)};
    const uint8_t clear[4] = {solid[0], solid[1], solid[2], 0};
    Paint p;
    std::memcpy(&p.solid, solid, 4);
    std::memcpy(&p.clear, clear, 4);
    return p;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float signed_area(const Vec2* p, int n) {
    float s = 0.0f;
    for (int i = 0, j = n - 1; i < n; j = i++) s += cross(p[j], p[i]);
    return s * 0.5f;
}

// Bisector of two unit normals scaled to reach the offset lines, capped so hairpins stay short.
Vec2 miter(Vec2 a, Vec2 b, float max_inv2) {
    // The half sum has length cos(h), h being half the angle between the normals, so dividing by
    // its square gives the needed 1/cos(h). Normals (1,0) and (0,1) give (0.5,0.5), d2 0.5 and the
    // result (1,1). The cap limits the length to the square root of max_inv2: 2 for 4, 3 for 9.
    // Opposite normals leave no bisector, so the first is used.
    Vec2 dm = (a + b) * 0.5f;
    float d2 = dm.length_sq();
    if (d2 < 1e-6f) return a;
    return dm * std::min(1.0f / d2, max_inv2);
}

// The point must be inside all three edges by a small margin, so one lying on an edge does not
// count. Expects corners in positive turning order.
bool inside_tri(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float e = -1e-5f;
    return cross(b - a, p - a) > -e && cross(c - b, p - b) > -e && cross(a - c, p - c) > -e;
}
}  // namespace

// Writes straight into room made at the ends of the buffers, so a shape pays one size check.
struct DrawList::Writer {
    DrawVertex* v;
    int* i;
    int next;
    DrawVertex* v_end;
    int* i_end;
    // The room is not zeroed, so a shape must fill all it asked for.
    ~Writer() { assert(v == v_end && i == i_end); }
    int put(Vec2 p, uint32_t rgba, Vec2 uv = {}) {
        static_assert(offsetof(DrawVertex, a) == offsetof(DrawVertex, r) + 3);
        DrawVertex& d = *v++;
        d.x = p.x;
        d.y = p.y;
        std::memcpy(&d.r, &rgba, 4);
        d.u = uv.x;
        d.v = uv.y;
        return next++;
    }
    void tri(int a, int b, int c) {
        i[0] = a;
        i[1] = b;
        i[2] = c;
        i += 3;
    }
};

// Counts the new indices into the last batch, opening an untextured one when there is none. The
// Writer holds raw pointers into the buffers, so it must be finished before the next extend, whose
// resize may move them.
DrawList::Writer DrawList::extend(int nv, int ni) {
    if (batches.empty()) batches.push_back({0, static_cast<int>(idx.size()), 0});
    const size_t v0 = vtx.size(), i0 = idx.size();
    vtx.resize(v0 + static_cast<size_t>(nv));
    idx.resize(i0 + static_cast<size_t>(ni));
    batches.back().count += ni;
    return Writer{vtx.data() + v0, idx.data() + i0, static_cast<int>(v0), vtx.data() + vtx.size(), idx.data() + idx.size()};
}

// A radius of 10 gives 6 + 3 = 9 steps. The upper limit of 24 has to stay within the size given to
// the turn table in round_cap.
int DrawList::cap_steps(float outer) { return std::clamp(static_cast<int>(outer * 0.6f) + 3, 4, 24); }

void DrawList::reserve(int vertices, int indices, int points) {
    vtx.reserve(static_cast<size_t>(vertices));
    idx.reserve(static_cast<size_t>(indices));
    batches.reserve(256);
    for (auto* v : {&norm_, &clean_, &dot_}) v->reserve(static_cast<size_t>(points));
    for (auto* v : {&ring_, &tris_}) v->reserve(static_cast<size_t>(3 * points));
}

void DrawList::clear() {
    vtx.clear();
    idx.clear();
    batches.clear();
}

void DrawList::set_texture(int tex) {
    if (!batches.empty() && batches.back().texture == tex) return;
    // A batch that has drawn nothing yet is retargeted, so two switches in a row leave no empty
    // batch between them.
    if (!batches.empty() && batches.back().count == 0) {
        batches.back().texture = tex;
        return;
    }
    batches.push_back({tex, static_cast<int>(idx.size()), 0});
}

// Fills clean_ and returns its size, skipping points that are not finite or lie within 0.001 of
// the last one kept. p must not point into clean_, which is emptied first.
int DrawList::dedupe(const Vec2* p, int n, bool closed) {
    clean_.clear();
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) continue;
        if (!clean_.empty() && (p[i] - clean_.back()).length_sq() < 1e-6f) continue;
        clean_.push_back(p[i]);
    }
    if (closed && clean_.size() > 1 && (clean_.front() - clean_.back()).length_sq() < 1e-6f) clean_.pop_back();
    return static_cast<int>(clean_.size());
}

void DrawList::fill_convex(const Vec2* p, int n, Color c) {
    n = dedupe(p, n, true);
    if (n < 3) return;
    tris_.clear();
    for (int i = 1; i + 1 < n; ++i) {
        tris_.push_back(0);
        tris_.push_back(i);
        tris_.push_back(i + 1);
    }
    fill_with_fringe(clean_.data(), n, c);
}

bool DrawList::find_cross(const std::vector<Vec2>& p, int& ei, int& ej, Vec2& at) {
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            Vec2 c = p[j], d = p[(j + 1) % n];
            float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
            float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
            if (d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0) continue;
            if ((d1 > 0) == (d2 > 0) || (d3 > 0) == (d4 > 0)) continue;
            ei = i;
            ej = j;
            // d3 and d4 have opposite signs here, so the divisor is not zero. Edge (0,0)-(4,0) cut
            // by (1,-1)-(1,1) gives 2 and -6, so the crossing is 2/8 of the way along, at (1,0).
            at = a + (b - a) * (d3 / (d3 - d4));
            return true;
        }
    }
    return false;
}

bool DrawList::star_middle(const Vec2* p, int n, Vec2& middle) {
    Vec2 sum{0, 0};
    for (int i = 0; i < n; ++i) sum = sum + p[i];
    const Vec2 k = sum / static_cast<float>(n);
    // Every edge must turn the same way about k, by a clear margin ...
    float sign = 0.0f;
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        const Vec2 e = b - a;
        const float t = cross(e, k - a);
        if (t * t <= 1e-6f * e.length_sq() * (k - a).length_sq()) return false;
        if (sign == 0.0f) sign = t;
        else if ((t > 0.0f) != (sign > 0.0f)) return false;
        // Counts edges crossing a ray from k towards greater x. Treating a corner at k's own
        // height as not above it counts a corner passed there once and leaves flat edges out, so
        // b.y - a.y is not zero.
        if ((a.y > k.y) != (b.y > k.y) && a.x + (k.y - a.y) / (b.y - a.y) * e.x > k.x) ++crossings;
    }
    // ... and go round it once: a loop wound twice is not a simple outline.
    if (crossings != 1) return false;
    middle = k;
    return true;
}

bool DrawList::is_convex(const Vec2* p, int n) {
    // Every turn the same way and one full turn in all: no dent and no crossing.
    float sign = 0.0f, turned = 0.0f;
    for (int k = 0; k < n; ++k) {
        Vec2 a = p[(k + n - 1) % n], b = p[k], c = p[(k + 1) % n];
        Vec2 e0 = b - a, e1 = c - b;
        float t = cross(e0, e1);
        if (std::fabs(t) < 1e-9f) continue;
        if (sign == 0.0f) sign = t;
        else if ((t > 0) != (sign > 0)) return false;
        // A simple convex outline turns 6.28 in all. A five-pointed star drawn in one line also
        // turns one way only, but comes to 12.57 and fails the limit of 9.42.
        turned += std::atan2(std::fabs(t), e0.dot(e1));
    }
    return turned < 6.2831853f * 1.5f;
}

// Tries the cheap cuts first: a fan from the middle, then a fan from a corner. The quadratic
// find_cross runs only when both are ruled out, and decides between plain ear clipping and
// splitting.
void DrawList::fill_concave(const Vec2* p, int n, Color c, bool fringe) {
    n = dedupe(p, n, true);
    if (n < 3) return;
    // Wobbled rings and boxes are star-shaped about their middle: a fan from there is exact
    // and linear, where clipping ears is quadratic or worse.
    Vec2 middle;
    if (star_middle(clean_.data(), n, middle)) {
        // fill_with_fringe draws tris_ as well as the fan from the middle, so the triangles of the
        // last shape must go.
        tris_.clear();
        fill_with_fringe(clean_.data(), n, c, &middle, fringe);
        return;
    }
    if (is_convex(clean_.data(), n)) {
        tris_.clear();
        for (int k = 1; k + 1 < n; ++k) {
            tris_.push_back(0);
            tris_.push_back(k);
            tris_.push_back(k + 1);
        }
        fill_with_fringe(clean_.data(), n, c, nullptr, fringe);
        return;
    }
    int i, j;
    Vec2 x;
    if (!find_cross(clean_, i, j, x)) {
        triangulate(clean_.data(), n);
        fill_with_fringe(clean_.data(), n, c, nullptr, fringe);
        return;
    }
    // A crossed outline: split it at each crossing into simple loops and fill every loop,
    // so both lobes of a twist fill and nothing between them does.
    loops_.clear();
    loops_.push_back(clean_);
    int splits = 0;
    while (!loops_.empty()) {
        std::vector<Vec2> l = std::move(loops_.back());
        loops_.pop_back();
        if (l.size() < 3) continue;
        if (splits < 32 && find_cross(l, i, j, x)) {
            ++splits;
            // Both parts start at the crossing: a takes points i + 1 to j, b the rest, round past
            // the end. The bow tie (0,0), (2,2), (2,0), (0,2) has i 0, j 2 and x (1,1), which
            // gives triangles x 1 2 and x 3 0.
            std::vector<Vec2> a{x}, b{x};
            for (int k = i + 1; k <= j; ++k) a.push_back(l[k]);
            for (int k = j + 1; k < static_cast<int>(l.size()); ++k) b.push_back(l[k]);
            for (int k = 0; k <= i; ++k) b.push_back(l[k]);
            loops_.push_back(std::move(a));
            loops_.push_back(std::move(b));
            continue;
        }
        int m = static_cast<int>(l.size());
        triangulate(l.data(), m);
        fill_with_fringe(l.data(), m, c, nullptr, fringe);
    }
}

void DrawList::triangulate(const Vec2* p, int n) {
    tris_.clear();
    // Most outlines (wobbled circles and boxes, fans) are convex: a fan is exact and linear,
    // where clipping ears is quadratic.
    float sign = 0.0f;
    bool convex = true;
    for (int i = 0; i < n && convex; ++i) {
        float t = cross(p[i] - p[(i + n - 1) % n], p[(i + 1) % n] - p[i]);
        if (std::fabs(t) <= 1e-6f) continue;
        if (sign == 0.0f) sign = t;
        else if ((t > 0.0f) != (sign > 0.0f)) convex = false;
    }
    if (convex) {
        for (int i = 1; i + 1 < n; ++i) {
            tris_.push_back(0);
            tris_.push_back(i);
            tris_.push_back(i + 1);
        }
        return;
    }
    ring_.resize(n);
    bool flip = signed_area(p, n) < 0.0f;
    // Ears are recognised by a positive turn, so an outline of negative area is listed backwards.
    for (int i = 0; i < n; ++i) ring_[i] = flip ? n - 1 - i : i;
    auto turn = [&](int m, int k) {
        Vec2 a = p[ring_[(k + m - 1) % m]], b = p[ring_[k]], c = p[ring_[(k + 1) % m]];
        return cross(b - a, c - b);
    };
    int m = n;
    int k = 0;
    while (m > 3) {
        int ear = -1;
        for (int step = 0; step < m && ear < 0; ++step) {
            int j = (k + step) % m;
            if (turn(m, j) <= 1e-6f) continue;
            Vec2 a = p[ring_[(j + m - 1) % m]], b = p[ring_[j]], c = p[ring_[(j + 1) % m]];
            bool clear = true;
            for (int q = 0; q < m && clear; ++q) {
                if (q == j || q == (j + 1) % m || q == (j + m - 1) % m) continue;
                Vec2 v = p[ring_[q]];
                // Another corner may lie exactly on one of these three, and such a twin must not
                // block the ear.
                if (v == a || v == b || v == c) continue;
                if (inside_tri(v, a, b, c)) clear = false;
            }
            if (clear) ear = j;
        }
        if (ear < 0) {
            // A self-crossing or degenerate outline has no clean ear: take the most convex corner,
            // or the sharpest one when a twisted loop has turned every corner the other way.
            float best = -1e30f, best_abs = -1.0f;
            int by_turn = 0, by_abs = 0;
            for (int j = 0; j < m; ++j) {
                float tv = turn(m, j);
                if (tv > best) best = tv, by_turn = j;
                if (std::fabs(tv) > best_abs) best_abs = std::fabs(tv), by_abs = j;
            }
            // Some corner is chosen in any case, so each pass removes one and the loop ends.
            ear = best > 1e-6f ? by_turn : by_abs;
        }
        tris_.push_back(ring_[(ear + m - 1) % m]);
        tris_.push_back(ring_[ear]);
        tris_.push_back(ring_[(ear + 1) % m]);
        ring_.erase(ring_.begin() + ear);
        --m;
        // After the erase, place ear holds the following corner; the remainder wraps to 0 when the
        // last was cut.
        k = ear % m;
    }
    tris_.push_back(ring_[0]);
    tris_.push_back(ring_[1]);
    tris_.push_back(ring_[2]);
}

// The entries of tris_ number the points of p. With a fringe each point becomes two vertices,
// solid at base + 2i and clear at base + 2i + 1, which is why those entries are doubled below.
void DrawList::fill_with_fringe(const Vec2* p, int n, Color c, const Vec2* middle, bool fringe) {
    const Paint k = paint(c);
    const int nt = static_cast<int>(tris_.size());
    if (!fringe) {
        Writer w = extend(n + (middle ? 1 : 0), nt + (middle ? 3 * n : 0));
        const int base = w.next;
        for (int i = 0; i < n; ++i) w.put(p[i], k.solid);
        for (int t = 0; t < nt; t += 3) w.tri(base + tris_[t], base + tris_[t + 1], base + tris_[t + 2]);
        if (middle) {
            const int hub = w.put(*middle, k.solid);
            for (int i = 0; i < n; ++i) w.tri(hub, base + i, base + (i + 1) % n);
        }
        return;
    }
    float side = signed_area(p, n) < 0.0f ? -1.0f : 1.0f;
    norm_.resize(n);
    // Neighbours by wrapping indices rather than by remainders, which cost the web build dearly.
    for (int i = 0, j = 1; i < n; ++i, j = j + 1 == n ? 0 : j + 1) {
        Vec2 d = (p[j] - p[i]).unit();
        // With positive area (d.y, -d.x) points out of the shape; side turns it round for the
        // other winding.
        norm_[i] = Vec2{d.y, -d.x} * side;
    }
    // The fade straddles the true edge, half inside and half outside, so the shape keeps its
    // apparent size.
    const float half = aa * 0.5f;
    Writer w = extend(2 * n + (middle ? 1 : 0), nt + (middle ? 3 * n : 0) + 6 * n);
    const int base = w.next;
    for (int i = 0, h = n - 1; i < n; h = i++) {
        Vec2 dm = miter(norm_[h], norm_[i], 4.0f);
        w.put(p[i] - dm * half, k.solid);
        w.put(p[i] + dm * half, k.clear);
    }
    for (int t = 0; t < nt; t += 3) w.tri(base + 2 * tris_[t], base + 2 * tris_[t + 1], base + 2 * tris_[t + 2]);
    if (middle) {
        const int hub = w.put(*middle, k.solid);
        for (int i = 0, j = 1; i < n; ++i, j = j + 1 == n ? 0 : j + 1) w.tri(hub, base + 2 * i, base + 2 * j);
    }
    for (int i = 0, j = 1; i < n; ++i, j = j + 1 == n ? 0 : j + 1) {
        int ii = base + 2 * i, jj = base + 2 * j;
        w.tri(ii, jj, jj + 1);
        w.tri(ii, jj + 1, ii + 1);
    }
}

// Each point becomes a row of four vertices across the line, clear, solid, solid, clear, and
// neighbouring rows are joined by three strips: fade, core, fade.
void DrawList::stroke(const Vec2* p, int n, float width, Color c, bool closed, bool round_caps) {
    n = dedupe(p, n, closed);
    if (width <= 0.0f || n < 1) return;
    if (closed && n < 3) closed = false;
    Color cc = c;
    // A line thinner than the fringe is made fainter rather than narrower: width 0.25 at aa 1 gets
    // a quarter of the alpha, with core 0 and outer 1.
    if (width < aa) cc.a *= width / aa;
    const float hw = width * 0.5f;
    const float core = std::max(hw - aa * 0.5f, 0.0f);
    const float outer = std::max(hw + aa * 0.5f, aa);
    const Vec2* q = clean_.data();
    if (n == 1) {
        if (!round_caps) return;
        // A stroke of no length is a dot.
        Vec2 centre = q[0];
        int k = std::clamp(static_cast<int>(hw) + 8, 8, 48);
        dot_.resize(k);
        for (int i = 0; i < k; ++i) {
            float ang = 6.2831853f * static_cast<float>(i) / static_cast<float>(k);
            dot_[i] = centre + Vec2{std::cos(ang), std::sin(ang)} * hw;
        }
        // This refills clean_, which q points into, so the centre was copied out and q is not used
        // afterwards.
        fill_convex(dot_.data(), k, cc);
        return;
    }
    const Paint pt = paint(cc);
    const int segs = closed ? n : n - 1;
    // An open line does not write norm_[n - 1], so its last point takes norm_[n - 2] below.
    norm_.resize(n);
    for (int i = 0; i < segs; ++i) {
        Vec2 d = (q[i + 1 == n ? 0 : i + 1] - q[i]).unit();
        norm_[i] = {-d.y, d.x};
    }
    const bool caps = !closed && round_caps;
    const int k = cap_steps(outer);
    // Three strips of two triangles make 18 indices a segment. A cap adds its centre and two
    // vertices for each of k - 1 inner steps, so 2k - 1, and 9 indices a step.
    Writer w = extend(4 * n + (caps ? 2 * (2 * k - 1) : 0), 18 * segs + (caps ? 18 * k : 0));
    const int base = w.next;
    for (int i = 0; i < n; ++i) {
        Vec2 dm;
        if (closed) dm = miter(norm_[i == 0 ? n - 1 : i - 1], norm_[i], 9.0f);
        else if (i == 0) dm = norm_[0];
        else if (i == n - 1) dm = norm_[n - 2];
        else dm = miter(norm_[i - 1], norm_[i], 9.0f);
        w.put(q[i] + dm * outer, pt.clear);
        w.put(q[i] + dm * core, pt.solid);
        w.put(q[i] - dm * core, pt.solid);
        w.put(q[i] - dm * outer, pt.clear);
    }
    for (int i = 0; i < segs; ++i) {
        int s0 = base + 4 * i, s1 = base + 4 * (i + 1 == n ? 0 : i + 1);
        for (int m = 0; m < 3; ++m) {
            w.tri(s0 + m, s1 + m, s1 + m + 1);
            w.tri(s0 + m, s1 + m + 1, s0 + m + 1);
        }
    }
    if (caps) {
        Vec2 d0 = (q[1] - q[0]).unit();
        // The direction points away from the line at both ends, and each cap reuses its end row's
        // vertices, so no seam opens.
        round_cap(w, k, q[0], norm_[0], -d0, hw, base + 1, base + 2, base, base + 3, cc);
        Vec2 d1 = (q[n - 1] - q[n - 2]).unit();
        int e = base + 4 * (n - 1);
        round_cap(w, k, q[n - 1], norm_[n - 2], d1, hw, e + 1, e + 2, e, e + 3, cc);
    }
}

void DrawList::round_cap(Writer& w, int k, Vec2 centre, Vec2 n, Vec2 d, float hw, int core_pos, int core_neg,
                         int out_pos, int out_neg, Color c) {
    const Paint pt = paint(c);
    const float core = std::max(hw - aa * 0.5f, 0.0f);
    const float outer = std::max(hw + aa * 0.5f, aa);
    static const TurnTable half_turns(3.14159265f, 24);
    const Vec2* turn = half_turns.of(k);
    int mid = w.put(centre, pt.solid);
    int prev_core = core_pos, prev_out = out_pos;
    for (int j = 1; j <= k; ++j) {
        int cur_core, cur_out;
        // The last step lands on the row's own vertices instead of adding new ones.
        if (j == k) {
            cur_core = core_neg;
            cur_out = out_neg;
        } else {
            Vec2 dir = n * turn[j].x + d * turn[j].y;
            cur_core = w.put(centre + dir * core, pt.solid);
            cur_out = w.put(centre + dir * outer, pt.clear);
        }
        w.tri(mid, prev_core, cur_core);
        w.tri(prev_core, cur_core, cur_out);
        w.tri(prev_core, cur_out, prev_out);
        prev_core = cur_core;
        prev_out = cur_out;
    }
}

// The corners are taken as given, with no dedupe and no fringe. Call set_texture first, as the
// quad joins the current batch.
void DrawList::quad(const Vec2 p[4], const Vec2 uv[4], Color c) {
    const uint32_t rgba = paint(c).solid;
    Writer w = extend(4, 6);
    const int base = w.next;
    for (int i = 0; i < 4; ++i) w.put(p[i], rgba, uv[i]);
    w.tri(base, base + 1, base + 2);
    w.tri(base, base + 2, base + 3);
}
