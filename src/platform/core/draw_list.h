#pragma once
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/uninit_allocator.h"
#include "base/vec2.h"

// One vertex as the renderer takes it (same layout as SDL_Vertex).
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// A run of indices drawn with one texture (0: untextured).
struct DrawBatch {
    int texture = 0;
    int first = 0;
    int count = 0;
};

// Turns shapes given in output pixels into anti-aliased triangles: the solid part plus a
// one-pixel fringe that fades to transparent. Buffers are kept between frames, so a steady
// frame allocates nothing.
class DrawList {
public:
    // Every shape writes all the room it asks for, so growing need not zero it.
    std::vector<DrawVertex, UninitAllocator<DrawVertex>> vtx;
    std::vector<int, UninitAllocator<int>> idx;
    std::vector<DrawBatch> batches;
    float aa = 1.0f;

    void clear();
    // Room ahead for frames of up to that many vertices and indices, and for outlines of up to
    // that many points in the scratch lists.
    void reserve(int vertices, int indices, int points);
    void set_texture(int tex);

    void fill_convex(const Vec2* p, int n, Color c);
    // Ear clipping; crossed outlines are split into simple loops first. Without its fringe the
    // edge is hard, for fills an opaque outline is about to cover.
    void fill_concave(const Vec2* p, int n, Color c, bool fringe = true);
    // Mitred joins; round_caps gives open ends half discs.
    void stroke(const Vec2* p, int n, float width, Color c, bool closed, bool round_caps);
    // A textured quad, corners in order around it.
    void quad(const Vec2 p[4], const Vec2 uv[4], Color c);

private:
    std::vector<Vec2> norm_;
    std::vector<int> ring_;
    std::vector<int> tris_;
    std::vector<Vec2> clean_;
    std::vector<Vec2> dot_;
    std::vector<std::vector<Vec2>> loops_;

    struct Writer;
    Writer extend(int nv, int ni);
    // Steps of a round cap's half turn at that outer radius.
    static int cap_steps(float outer);
    void round_cap(Writer& w, int k, Vec2 centre, Vec2 n, Vec2 d, float hw, int core_pos, int core_neg, int out_pos,
                   int out_neg, Color c);
    // Drops repeated points (and a closing repeat of the first), which have no direction.
    int dedupe(const Vec2* p, int n, bool closed);
    void triangulate(const Vec2* p, int n);
    static bool is_convex(const Vec2* p, int n);
    // The average of the points, when every edge faces it and the outline goes round it once.
    static bool star_middle(const Vec2* p, int n, Vec2& middle);
    // First pair of edges that cross each other, and where.
    static bool find_cross(const std::vector<Vec2>& p, int& i, int& j, Vec2& at);
    // The fill's triangles come from tris_, or fan out from middle when one is given.
    void fill_with_fringe(const Vec2* p, int n, Color c, const Vec2* middle = nullptr, bool fringe = true);
};
