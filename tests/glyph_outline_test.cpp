#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/glyph_outline.h"

namespace {
// The outline by its definition: each pixel takes ink from its distance to the nearest body
// pixel (at least half covered), found by looking at every one.
std::vector<unsigned char> outline_by_search(const std::vector<unsigned char>& cov, int w, int h, int r) {
    const int pad = r + 1, ow = w + 2 * pad, oh = h + 2 * pad;
    std::vector<unsigned char> out(static_cast<size_t>(ow * oh), 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const int sx = x - pad, sy = y - pad;
            unsigned char c = sx >= 0 && sy >= 0 && sx < w && sy < h ? cov[static_cast<size_t>(sy * w + sx)] : 0;
            long best = -1;
            for (int by = 0; by < h; ++by)
                for (int bx = 0; bx < w; ++bx) {
                    if (cov[static_cast<size_t>(by * w + bx)] < 128) continue;
                    const long d = long(bx - sx) * (bx - sx) + long(by - sy) * (by - sy);
                    if (best < 0 || d < best) best = d;
                }
            if (best >= 0) {
                const float a = std::clamp(static_cast<float>(pad) - std::sqrt(static_cast<float>(best)), 0.0f, 1.0f);
                c = std::max(c, static_cast<unsigned char>(std::lround(a * 255.0f)));
            }
            out[static_cast<size_t>(y * ow + x)] = c;
        }
    return out;
}
}  // namespace

// Shapes where a fast transform goes wrong: nothing inked, one pixel, a full block, bodies at
// the very edges, thin strokes with faint coverage around them, and noise.
TEST(GlyphOutline, MatchesTheDistanceItIsDefinedBy) {
    std::mt19937 rng(11);
    struct Case {
        int w, h;
        const char* what;
    };
    GlyphOutline outliner;
    std::vector<unsigned char> got;
    for (int r : {0, 1, 3, 6, 11}) {
        for (Case c : {Case{5, 4, "empty"}, Case{1, 1, "dot"}, Case{7, 3, "block"}, Case{9, 9, "edges"},
                       Case{12, 15, "strokes"}, Case{17, 13, "noise"}}) {
            std::vector<unsigned char> cov(static_cast<size_t>(c.w * c.h), 0);
            const std::string what = c.what;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    unsigned char& v = cov[static_cast<size_t>(y * c.w + x)];
                    if (what == "dot" || what == "block") v = 255;
                    if (what == "edges" && (x == 0 || y == c.h - 1)) v = 200;
                    if (what == "strokes") v = x == 3 || y == 2 * x - 5 ? 255 : (x == 4 ? 127 : 40);
                    if (what == "noise") v = static_cast<unsigned char>(rng() % 256);
                }
            const int pad = outliner.grow(cov.data(), c.w, c.h, c.w, r, got);
            ASSERT_EQ(pad, r + 1);
            EXPECT_EQ(got, outline_by_search(cov, c.w, c.h, r)) << what << " r " << r;
        }
    }
}
