#include <gtest/gtest.h>

#include <vector>

#include "platform/core/glyph_halving.h"

namespace {
// Where the ink of a bitmap sits from the pen, in pixels of its own size: the coverage-weighted
// mean of pixel centres.
struct Centre {
    double x = 0, y = 0, mass = 0;
};
Centre centre_of(const GlyphBitmap& b) {
    Centre c;
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const double v = b.cov[static_cast<size_t>(y * b.w + x)];
            c.x += v * (b.ox + x + 0.5), c.y += v * (b.oy + y + 0.5), c.mass += v;
        }
    c.x /= c.mass, c.y /= c.mass;
    return c;
}
}  // namespace

// Halving keeps the ink where it was, at half the distance from the pen, whichever way the
// corner's offsets fall, and keeps a quarter of its mass. A block moves its pixels' ink by at
// most half a source pixel, a quarter of a halved one; a misplaced block moves it twice that.
TEST(GlyphHalving, KeepsTheInkWhereItWasAtHalfTheSize) {
    struct Case {
        int w, h, ox, oy;
    };
    for (Case k : {Case{5, 7, 0, -12}, Case{6, 4, 1, -7}, Case{3, 3, -3, -5}, Case{8, 9, -2, 3}, Case{1, 1, -1, -1}}) {
        GlyphBitmap in;
        in.w = k.w, in.h = k.h, in.ox = k.ox, in.oy = k.oy;
        in.cov.resize(static_cast<size_t>(k.w * k.h));
        for (size_t i = 0; i < in.cov.size(); ++i) in.cov[i] = static_cast<unsigned char>(60 + 37 * i % 190);
        GlyphBitmap out;
        halve(in, out);
        ASSERT_EQ(out.cov.size(), static_cast<size_t>(out.w * out.h));
        // Every source pixel lands inside the halved bitmap.
        EXPECT_LE(out.ox * 2, k.ox);
        EXPECT_LE(out.oy * 2, k.oy);
        EXPECT_GE((out.ox + out.w) * 2, k.ox + k.w);
        EXPECT_GE((out.oy + out.h) * 2, k.oy + k.h);
        const Centre a = centre_of(in), b = centre_of(out);
        EXPECT_NEAR(b.x, a.x / 2, 0.25) << k.w << "x" << k.h << " at " << k.ox << "," << k.oy;
        EXPECT_NEAR(b.y, a.y / 2, 0.25) << k.w << "x" << k.h << " at " << k.ox << "," << k.oy;
        EXPECT_NEAR(b.mass, a.mass / 4, 1.0 * out.w * out.h);
    }
}

TEST(GlyphHalving, SolidInkStaysSolidAndOnePixelFadesToAQuarter) {
    GlyphBitmap solid;
    solid.w = 4, solid.h = 4;
    solid.cov.assign(16, 255);
    GlyphBitmap out;
    halve(solid, out);
    EXPECT_EQ(out.w, 2);
    EXPECT_EQ(out.h, 2);
    for (unsigned char v : out.cov) EXPECT_EQ(v, 255);

    GlyphBitmap dot;
    dot.w = 1, dot.h = 1, dot.ox = 3, dot.oy = -1;
    dot.cov = {255};
    halve(dot, out);
    // The dot at (3, -1) falls in the block from (2, -2): the halved pixel (1, -1).
    EXPECT_EQ(out.ox, 1);
    EXPECT_EQ(out.oy, -1);
    ASSERT_EQ(out.cov.size(), 1u);
    EXPECT_EQ(out.cov[0], 64);
}

// The glyph and each level made from the one before it are placed, only where still wanted.
TEST(GlyphHalving, PlacesEachWantedLevelFromTheOneBefore) {
    GlyphBitmap rest, a, b;
    rest.w = 16, rest.h = 12;
    rest.cov.assign(static_cast<size_t>(16 * 12), 200);
    std::vector<int> placed, widths;
    bool ok = place_halvings(rest, 3, a, b, [](int level) { return level != 2; },
                             [&](int level, const GlyphBitmap& g) {
                                 placed.push_back(level);
                                 widths.push_back(g.w);
                                 return true;
                             });
    EXPECT_TRUE(ok);
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(widths, (std::vector<int>{16, 8, 2}));
    // No room: it stops there and says so.
    placed.clear();
    ok = place_halvings(rest, 3, a, b, [](int) { return true; }, [&](int level, const GlyphBitmap&) {
        placed.push_back(level);
        return level < 2;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 2}));
}
