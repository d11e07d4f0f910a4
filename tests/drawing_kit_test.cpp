/*
 * Checks the hand-drawn look of the drawing kit, whose shapes are jittered by a hash of the global
 * boil number, a point index and a salt. The tests set boil, draw, and look at the result in one
 * of two ways. StrokeRecorder keeps the points, discs and texts a primitive emits, for exact
 * geometry, while Paper renders real pixels, for colours and placement. Within one boil a drawing
 * must repeat exactly, and a new boil must move it within set limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "paper.h"

using namespace crude;

namespace {
// Sets the global boil for one scope and puts the old value back on leaving, even when an ASSERT
// returns early. The member initialiser saves the old value before the constructor body overwrites
// it.
struct BoilScope {
    int saved = boil;
    explicit BoilScope(int b) { boil = b; }
    ~BoilScope() { boil = saved; }
};

// Largest per-axis offset between a drawn outline and the points it was made from.
float max_offset(const Pts& drawn, const Pts& from) {
    // Points are paired by index over the length of from, so drawn must have at least as many
    // points; extra ones are ignored.
    float m = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        m = std::max({m, std::fabs(drawn[i].x - from[i].x), std::fabs(drawn[i].y - from[i].y)});
    }
    return m;
}
}  // namespace

TEST(DrawingKit, HashReproducesItsWorkedValues) {
    struct Case { int boil, i, salt; float want; };
    // With boil, index and salt all 0 the hash is the fraction of sin(0), exactly 0. The other two
    // cases change one input each, so a mix-up of index and boil shows.
    for (Case c : {Case{0, 0, 0, 0.0f}, Case{0, 1, 0, 0.92169f}, Case{1, 0, 0, 0.35870f}}) {
        BoilScope b(c.boil);
        EXPECT_NEAR(rnd(c.i, c.salt), c.want, 1e-4f) << "boil " << c.boil << " i " << c.i;
    }
    BoilScope b(3);
    for (int i = 0; i < 500; ++i) {
        float v = rnd(i * 37, i % 11);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

TEST(DrawingKit, RememberedJittersNeverOutliveTheirBoilOrKey) {
    // The kit remembers jitters between frames and works the next boil's out ahead; every point
    // must still land where the plain formula puts it, across ticks forwards and back, salts
    // that share slots and more keys than it can hold.
    auto plain = [](int i, int salt) {
        // Boil and salt are folded into one number, so different pairs can meet: boil 5 with salt
        // 31 and boil 6 with salt 0 both give 186.
        double s = static_cast<double>(boil) * 31.0 + static_cast<double>(salt);
        double x = std::sin(static_cast<double>(i) * 12.9898 + s * 78.233) * 43758.5453;
        // A fraction just under 1 can round up to 1.0f when it is narrowed to float. The cap is
        // the largest float below 1, which keeps the range half open.
        return std::min(static_cast<float>(x - std::floor(x)), 0.99999994f);
    };
    const Vec2 from[7] = {{3, 4}, {5, 1}, {0, 0}, {-2, 8}, {9, 9}, {1, -6}, {4, 4}};
    // Going back to 5 after other boils would expose jitters kept from the wrong tick, and -2
    // covers a negative boil.
    for (int b : {5, 6, 7, 5, -2, 5}) {
        BoilScope scope(b);
        // Later passes ask again for keys already used in this boil, after boil_ahead has run, so
        // remembered values are tested as well as fresh ones.
        for (int pass = 0; pass < 3; ++pass) {
            for (int salt = -40; salt < 3000; ++salt) {
                const Pts& got = wobbled(from, 7, 2.0f, salt);
                for (int i = 0; i < 7; ++i) {
                    // An amplitude of 2 maps the hash from 0..1 to -2..+2, so 0.75 becomes +1. The
                    // y offset uses index i + 101, so that it differs from the x offset of the
                    // same point.
                    Vec2 want = from[i] + Vec2{(plain(i, salt) - 0.5f) * 2.0f * 2.0f,
                                               (plain(i + 101, salt) - 0.5f) * 2.0f * 2.0f};
                    // The comparison is exact, not approximate: a remembered jitter has to match
                    // the formula to the last bit.
                    ASSERT_EQ(got[i].x, want.x) << "boil " << b << " i " << i << " salt " << salt;
                    ASSERT_EQ(got[i].y, want.y) << "boil " << b << " i " << i << " salt " << salt;
                }
            }
            for (int f = 0; f < 8; ++f) boil_ahead();
        }
        EXPECT_EQ(rnd(9, 2), plain(9, 2));
    }
}

TEST(DrawingKit, RingCountsPointsBySizeAndRunsClockwiseFromTheRight) {
    struct Case { float rx, ry; size_t n; };
    // The counts fit 0.7 points per unit of radius, rounded down and held between 8 and 28. Radius
    // 25 gives 17.5, so 17, while radius 10 would give 7 and is raised to 8.
    for (Case c : {Case{1, 1, 8}, Case{10, 10, 8}, Case{20, 20, 14}, Case{25, 25, 17}, Case{40, 40, 28},
                   Case{200, 50, 28}}) {
        EXPECT_EQ(ring({0, 0}, c.rx, c.ry).size(), c.n) << c.rx << " x " << c.ry;
    }
    Pts p = ring({5, 7}, 10, 4);
    EXPECT_NEAR(p[0].x, 15, 1e-4);
    EXPECT_NEAR(p[0].y, 7, 1e-4);
    EXPECT_GT(p[1].y, 7);  // y down: the second point is below, so the ring turns clockwise on screen
}

TEST(DrawingKit, WobbleStaysWithinEachPrimitivesAmplitude) {
    StrokeRecorder cv;
    for (int b = 0; b < 40; ++b) {
        BoilScope scope(b);
        // The recorder keeps adding, so it is emptied for each boil; the indices 0 to 2 below rely
        // on that.
        cv.fills.clear();
        blob(cv, {0, 0}, 10, RED, 4, b);
        blob(cv, {0, 0}, 25, RED, 4, b);
        box(cv, {0, 0, 100, 6}, RED, 4, b);
        ASSERT_EQ(cv.fills.size(), 3u);
        // The limit of 0.7 is 7% of radius 10. The same share of radius 25 would be 1.75, so the
        // 1.6 below is a tighter bound. The tiny extra allows for float rounding.
        EXPECT_LE(max_offset(cv.fills[0], ring({0, 0}, 10, 10)), 0.7f + 1e-5f);
        EXPECT_LE(max_offset(cv.fills[1], ring({0, 0}, 25, 25)), 1.6f + 1e-5f);
        // The outline a box starts from: its four corners and the middle of each side, running
        // clockwise on screen from the top left.
        Pts bar{{0, 0}, {50, 0}, {100, 0}, {100, 3}, {100, 6}, {50, 6}, {0, 6}, {0, 3}};
        ASSERT_EQ(cv.fills[2].size(), 8u);
        EXPECT_LE(max_offset(cv.fills[2], bar), 0.36f + 1e-5f);
    }
}

TEST(DrawingKit, OffsetsHoldWithinABoilFrameAndMoveWhenItTicks) {
    StrokeRecorder a, b, c;
    {
        BoilScope s(4);
        oval(a, {0, 0}, 30, 20, GREEN, 3, 9);
        oval(b, {0, 0}, 30, 20, GREEN, 3, 9);
    }
    {
        BoilScope s(5);
        oval(c, {0, 0}, 30, 20, GREEN, 3, 9);
    }
    ASSERT_EQ(a.fills[0].size(), c.fills[0].size());
    EXPECT_EQ(a.fills[0], b.fills[0]);
    for (size_t i = 0; i < a.fills[0].size(); ++i) EXPECT_NE(a.fills[0][i], c.fills[0][i]) << "point " << i;
}

TEST(DrawingKit, SameBoilDrawsIdenticalPixelsAndATickRedrawsThem) {
    auto scene = [](Canvas& cv) {
        blob(cv, {50, 50}, 30, YELLOW, 4, 3);
        box(cv, {90, 90, 50, 40}, BLUE, 4, 8);
        line(cv, pts({{10, 140}, {60, 120}, {100, 150}}), 5, INK, 2);
    };
    Paper first, again, next;
    first.draw(0, scene);
    again.draw(0, scene);
    next.draw(1, scene);
    EXPECT_TRUE(first.screen.same_pixels(again.screen));
    EXPECT_FALSE(first.screen.same_pixels(next.screen));
}

TEST(DrawingKit, SeeThroughFillsKeepAnOpaqueInkOutline) {
    Paper p;
    p.draw(0, [](Canvas& cv) {
        box(cv, {20, 20, 50, 50}, at(RED, 0.0f), 6, 1);   // no fill: ink only
        box(cv, {90, 20, 50, 50}, at(RED, 0.5f), 6, 2);   // half see-through fill
        box(cv, {20, 90, 50, 50}, RED, 0, 3);             // no outline: fill only
    });
    // The samples are the middle of each box and a spot on its nominal left edge: the first box
    // spans 20 to 70, so its middle is 45.
    EXPECT_EQ(p.at(45, 45), PAPER_GREY);
    EXPECT_EQ(p.at(20, 45), 0x161616u);
    EXPECT_EQ(p.at(90, 45), 0x161616u);
    uint32_t half = p.at(115, 45);
    EXPECT_NE(half, PAPER_GREY);
    EXPECT_NE(half, 0xe8322eu);
    EXPECT_EQ(p.at(45, 115), 0xe8322eu);
    EXPECT_NE(p.at(20, 115), 0x161616u);
}

TEST(DrawingKit, EyesDriftButNeverPastTheirLimit) {
    for (int b = 0; b < 30; ++b) {
        BoilScope s(b);
        StrokeRecorder cv;
        eye(cv, {100, 100}, 10, {1, 0}, 5);
        ASSERT_EQ(cv.discs.size(), 1u);
        Vec2 d = cv.discs[0].c - Vec2{100, 100};
        // The disc may sit up to 5.5 off centre and has radius 4.5. Together that is 10, the eye's
        // own radius, so it never pokes out.
        EXPECT_LE(d.length(), 5.5f + 1e-4f);
        EXPECT_NEAR(cv.discs[0].r, 4.5f, 1e-5f);
        EXPECT_GT(d.x, 0.0f);
    }
}

TEST(DrawingKit, FlatMouthIsSevenWobbledPointsInARow) {
    BoilScope s(2);
    StrokeRecorder cv;
    mouth(cv, {0, 0}, 12, 0, 4);
    ASSERT_EQ(cv.lines.size(), 1u);
    ASSERT_EQ(cv.lines[0].size(), 7u);
    for (Vec2 p : cv.lines[0]) EXPECT_LE(std::fabs(p.y), 1.2f);
}

TEST(DrawingKit, TextCentresInAWidthOrStartsAtItsPosition) {
    StrokeRecorder rec;
    text(rec, {10, 50}, "A", 30, WHITE, 120);
    text(rec, {10, 90}, "A", 30, WHITE);
    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0].outline, 7.0f);
    // On pixels: a lone narrow glyph centred in [10, 130] lands around x = 70.
    Paper p(200, 120);
    p.draw(0, [](Canvas& cv) {
        text(cv, {10, 50}, "I", 30, WHITE, 120);
        text(cv, {10, 100}, "I", 30, WHITE);
    });
    auto span = [&](int y0, int y1) {
        // If nothing was drawn in the rows, lo stays 1000 and hi stays -1, and the checks below
        // fail instead of passing on an empty band.
        int lo = 1000, hi = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 200; ++x)
                if (p.at(x, y) != PAPER_GREY) lo = std::min(lo, x), hi = std::max(hi, x);
        return std::pair{lo, hi};
    };
    auto [c0, c1] = span(15, 60);
    EXPECT_NEAR((c0 + c1) / 2.0, 70.0, 3.0);
    auto [l0, l1] = span(65, 110);
    EXPECT_LT(l0, 20);  // starts at the left, outline and all
    EXPECT_GT(l1, 10);
}
