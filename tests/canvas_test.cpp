#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "paper.h"

namespace {
constexpr Color RED_C{1, 0, 0, 1};
constexpr uint32_t RED_PX = 0xff0000;
}

TEST(Canvas, ConcaveAndSlightlyCrossedOutlinesFillWithoutHolesOrSpikes) {
    Paper p(200, 200);
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5708f + k * 3.14159265f / 5;
        float d = k % 2 == 0 ? 60.0f : 25.0f;
        star.push_back({60 + std::cos(a) * d, 70 + std::sin(a) * d});
    }
    // A notched square whose notch corner crosses over its neighbour a little.
    std::vector<Vec2> notch{{120, 120}, {190, 120}, {190, 190}, {155, 190}, {156, 150}, {154, 151}, {120, 190}};
    p.draw(0, [&](Canvas& cv) {
        cv.fill_poly(star, RED_C);
        cv.fill_poly(notch, RED_C);
    });
    // The centre and a point 35 out along every arm.
    EXPECT_EQ(p.at(60, 70), RED_PX);
    for (int k = 0; k < 5; ++k) {
        float a = -1.5708f + k * 2 * 3.14159265f / 5;
        int x = int(std::lround(60 + std::cos(a) * 35)), y = int(std::lround(70 + std::sin(a) * 35));
        EXPECT_EQ(p.at(x, y), RED_PX) << "arm " << k;
    }
    // Between two arms of the star stays empty.
    EXPECT_EQ(p.at(60, 125), PAPER_GREY);
    EXPECT_EQ(p.at(20, 40), PAPER_GREY);
    for (Vec2 in : {Vec2{130, 130}, Vec2{180, 130}, Vec2{180, 180}, Vec2{165, 185}, Vec2{125, 150}}) {
        EXPECT_EQ(p.at(int(in.x), int(in.y)), RED_PX) << in.x << "," << in.y;
    }
    EXPECT_EQ(p.at(140, 182), PAPER_GREY);  // inside the notch
    EXPECT_EQ(p.at(150, 110), PAPER_GREY);  // nothing pokes out of the shape
}

TEST(Canvas, EdgesFadeOverAboutOnePixel) {
    Paper p(100, 40);
    p.draw(0, [](Canvas& cv) { cv.rect({10.5f, 10, 50, 20}, {0, 0, 0, 1}); });
    EXPECT_EQ(p.at(30, 20), 0x000000u);
    uint32_t edge = p.at(10, 20);
    EXPECT_NE(edge, 0x000000u);
    EXPECT_NE(edge, PAPER_GREY);
    EXPECT_EQ(p.at(8, 20), PAPER_GREY);
}

TEST(Canvas, TransformsTurnScaleAndMirror) {
    Paper plain(200, 100), mirrored(200, 100);
    auto arrow = [](Canvas& cv) { cv.fill_poly(std::vector<Vec2>{{0, -10}, {40, 0}, {0, 10}}, RED_C); };
    plain.draw(0, [&](Canvas& cv) {
        CanvasFrame f(cv, {100, 50});
        arrow(cv);
    });
    mirrored.draw(0, [&](Canvas& cv) {
        CanvasFrame f(cv, {100, 50}, 0, -1, 1);
        arrow(cv);
    });
    EXPECT_EQ(plain.at(130, 50), RED_PX);
    EXPECT_EQ(plain.at(70, 50), PAPER_GREY);
    EXPECT_EQ(mirrored.at(70, 50), RED_PX);
    EXPECT_EQ(mirrored.at(130, 50), PAPER_GREY);
    // A quarter turn clockwise under a nested double scale points the arrow down, 80 long.
    Paper turned(100, 200);
    turned.draw(0, [&](Canvas& cv) {
        CanvasFrame a(cv, {50, 20}, 1.5707963f);
        CanvasFrame b(cv, {}, 0, 2, 2);
        arrow(cv);
    });
    EXPECT_EQ(turned.at(50, 90), RED_PX);
    EXPECT_EQ(turned.at(50, 110), PAPER_GREY);
}

TEST(Canvas, WrappedTextBreaksAtSpacesToFitItsWidth) {
    Paper p(300, 200);
    Canvas& cv = p.screen.canvas();
    float word = cv.measure("shopping", 20);
    ASSERT_GT(word, 0.0f);
    EXPECT_NEAR(cv.measure("shopping shopping", 20), 2 * word + cv.measure(" ", 20), 0.01f);
    EXPECT_FLOAT_EQ(cv.text_wrapped("shopping shopping", {0, 30}, word * 1.5f, 20, {1, 1, 1, 1}), 2 * 20 * 1.2f);
    EXPECT_FLOAT_EQ(cv.text_wrapped("shopping shopping", {0, 30}, word * 3.0f, 20, {1, 1, 1, 1}), 20 * 1.2f);
    EXPECT_FLOAT_EQ(cv.text_wrapped("one\ntwo\n\nfour", {0, 30}, 500, 20, {1, 1, 1, 1}), 4 * 20 * 1.2f);
}

TEST(Canvas, OffscreenPaintingComesBackAsATextureWithStraightAlpha) {
    Paper p(64, 64);
    SdlCanvas& cv = p.screen.canvas();
    TextureId t = cv.render_offscreen(32, 16, [](Canvas& c) { c.rect({0, 0, 16, 16}, {0, 0, 1, 0.5f}); });
    ASSERT_NE(t, 0);
    EXPECT_EQ(cv.texture_size(t), Vec2(32, 16));
    // Drawn over white, a half-blue texel must read half blue, not darkened.
    p.draw(0, [&](Canvas& c) {
        c.rect({0, 0, 64, 64}, {1, 1, 1, 1});
        c.texture_region(t, {0, 0, 32, 16}, {0, 0, 64, 32});
    });
    uint32_t px = p.at(8, 8);
    EXPECT_NEAR(int(px >> 16 & 0xff), 128, 3);
    EXPECT_NEAR(int(px & 0xff), 255, 3);
    EXPECT_EQ(p.at(48, 8), 0xffffffu);  // the untouched half stays clear
}

TEST(Canvas, RasterisingOffStillTessellatesAndCounts) {
    Paper p(64, 64);
    p.screen.set_raster(false);
    long long before = p.screen.canvas().stats().vertices;
    p.draw(0, [](Canvas& c) { c.disc({32, 32}, 20, RED_C); });
    EXPECT_GT(p.screen.canvas().stats().vertices, before);
    EXPECT_EQ(p.at(32, 32), 0u);  // nothing reached the pixels
}

TEST(Canvas, CrossedOutlineFillsBothLoopsAndNothingBetween) {
    Paper p(120, 120);
    p.draw(0, [](Canvas& cv) { cv.fill_poly(std::vector<Vec2>{{20, 20}, {100, 100}, {100, 20}, {20, 100}}, RED_C); });
    EXPECT_EQ(p.at(35, 60), RED_PX);
    EXPECT_EQ(p.at(85, 60), RED_PX);
    EXPECT_EQ(p.at(60, 30), PAPER_GREY);
    EXPECT_EQ(p.at(60, 90), PAPER_GREY);
}

TEST(Canvas, TextKeepsDrawingWhenTheGlyphCacheFillsUp) {
    Paper p(400, 400);
    // Big glyphs at many sizes overflow every cache page within one frame, so one is emptied.
    p.draw(0, [](Canvas& cv) {
        for (int size = 100; size < 300; size += 4)
            cv.text("WmQ@MW#%&BDGHKNOU", {0, 300}, float(size), {0, 0, 0, 0.01f}, TextAlign::Left, 6.0f,
                    {0, 0, 0, 0.01f});
        cv.text("Aisle", {20, 150}, 80, {0, 0, 1, 1});
    });
    EXPECT_GT(p.screen.canvas().stats().glyph_resets, 0);
    int blue = 0;
    for (int y = 60; y < 170; ++y)
        for (int x = 20; x < 300; ++x) blue += p.at(x, y) == 0x0000ffu;
    EXPECT_GT(blue, 500);
}

TEST(Canvas, WobbledRingsFillEvenlyWithoutSeams) {
    Paper p(100, 100);
    std::vector<Vec2> ring;
    for (int k = 0; k < 24; ++k) {
        float a = 6.2831853f * k / 24;
        float d = 30.0f + (k % 3 == 0 ? 3.0f : -2.0f);  // dented, so not convex
        ring.push_back({50 + std::cos(a) * d, 50 + std::sin(a) * d});
    }
    p.draw(0, [&](Canvas& cv) { cv.fill_poly(ring, {0, 0, 0, 0.5f}); });
    // Half-dark everywhere inside, with no seam or double layer where fan triangles meet.
    const uint32_t half = p.at(50, 50);
    EXPECT_NE(half, PAPER_GREY);
    for (Vec2 q : {Vec2{50, 30}, Vec2{72, 50}, Vec2{35, 65}, Vec2{60, 56}, Vec2{44, 41}, Vec2{50, 76}})
        EXPECT_EQ(p.at(int(q.x), int(q.y)), half) << q.x << "," << q.y;
    EXPECT_EQ(p.at(50, 88), PAPER_GREY);
}

TEST(Canvas, TextOutlinesReachTheirWidthBeyondTheFill) {
    Paper p(200, 120);
    p.draw(0, [](Canvas& cv) { cv.text("l", {60, 100}, 90, {1, 1, 1, 1}, TextAlign::Left, 8.0f, {0, 0, 0, 1}); });
    // Along the middle row: paper, then ink, then the white letter, then ink and paper again.
    std::vector<uint32_t> row;
    for (int x = 0; x < 200; ++x) row.push_back(p.at(x, 60));
    int first_white = -1, last_white = -1;
    for (int x = 0; x < 200; ++x)
        if (row[x] == 0xffffffu) last_white = x, first_white = first_white < 0 ? x : first_white;
    ASSERT_GE(first_white, 0);
    for (int d = 3; d <= 6; ++d) {
        EXPECT_EQ(row[first_white - d], 0x000000u) << d;
        EXPECT_EQ(row[last_white + d], 0x000000u) << d;
    }
    EXPECT_EQ(row[first_white - 12], PAPER_GREY);
    EXPECT_EQ(row[last_white + 12], PAPER_GREY);
}

TEST(Canvas, PreparedTextPopsInWithoutRenderingAGlyph) {
    Paper p(400, 200);
    const std::string chars = "POP! nom";
    bool ready = false;
    int frames = 0;
    while (!ready && frames < 50) {
        p.draw(0, [&](Canvas& cv) { ready = cv.prepare_text(chars, 44, 9, true); });
        ++frames;
    }
    ASSERT_TRUE(ready);
    const long long before = p.screen.canvas().glyphs_rendered();
    // The pop-in: from a fifth of its size, past full size, back to rest.
    for (float sc : {0.2f, 0.35f, 0.6f, 0.9f, 1.2f, 1.0f})
        p.draw(0, [&](Canvas& cv) {
            CanvasFrame f(cv, {200, 120}, 0.1f, sc, sc);
            cv.text("nom POP!", {0, 0}, 44, {1, 1, 1, 1}, TextAlign::Centre, 9.0f, {0, 0, 0, 1});
        });
    EXPECT_EQ(p.screen.canvas().glyphs_rendered(), before);
    // Text it was not asked about still renders as it comes.
    p.draw(0, [](Canvas& cv) { cv.text("Q", {20, 100}, 44, {1, 1, 1, 1}); });
    EXPECT_GT(p.screen.canvas().glyphs_rendered(), before);
}

TEST(Canvas, AFillUnderItsOutlineLooksTheSameWithoutItsOwnEdge) {
    std::vector<Vec2> ring;
    for (int k = 0; k < 20; ++k) {
        float a = 6.2831853f * k / 20;
        float d = 40.0f + (k % 2 ? 3.0f : -2.0f);
        ring.push_back({60 + std::cos(a) * d, 60 + std::sin(a) * d});
    }
    for (float width : {1.5f, 3.0f, 6.0f}) {
        Paper plain(120, 120), under(120, 120);
        const Color fill{0.9f, 0.4f, 0.1f, 0.8f}, ink{0, 0, 0, 1};
        plain.draw(0, [&](Canvas& cv) {
            cv.fill_poly(ring, fill);
            cv.polyline(ring, width, ink, true);
        });
        under.draw(0, [&](Canvas& cv) {
            cv.fill_under_outline(ring.data(), int(ring.size()), fill, width);
            cv.polyline(ring, width, ink, true);
        });
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) differ += plain.at(x, y) != under.at(x, y);
        EXPECT_EQ(differ, 0) << "outline " << width;
    }
}

// Layout at a size no glyph was drawn in takes its advances from one font resized to each size;
// they must match those of a font opened at the size, in whatever order the sizes come.
TEST(Canvas, TextMeasuresTheSameWhetherOrNotItWasDrawnAtThatSize) {
    const std::string line = "Mum's LIST: x1.5 (hold it!) WHEE!";
    const float sizes[] = {7, 13, 22, 9, 27, 13, 18.4f, 26.6f, 7};
    Paper drawn(300, 60), measured(300, 60);
    for (float size : sizes) {
        float after_drawing = 0.0f;
        drawn.draw(0, [&](Canvas& cv) {
            cv.text(line, {0, 40}, size, {0, 0, 0, 1});
            after_drawing = cv.measure(line, size);
        });
        EXPECT_EQ(measured.screen.canvas().measure(line, size), after_drawing) << "size " << size;
    }
}

namespace {
// The box around every pixel that is not paper, and how many such pixels there are.
struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
};
Ink ink_of(const Paper& p, int w, int h) {
    Ink k;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p.at(x, y) != PAPER_GREY)
                k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y), k.x1 = std::max(k.x1, x),
                k.y1 = std::max(k.y1, y), ++k.count;
    return k;
}
}  // namespace

// Text its transform shrinks is drawn from halvings of its resting glyphs, made as those are
// rendered: readying a pop's sizes costs no more renderings than readying it at rest, and the
// shrunk text covers what the same text drawn at that size does.
TEST(Canvas, PopInSizesComeFromTheRestingGlyphs) {
    const std::string chars = "BONK! Wheee";
    auto renderings = [&](bool pops_in) {
        Paper p(100, 100);
        bool ready = false;
        for (int frames = 0; !ready && frames < 50; ++frames)
            p.draw(0, [&](Canvas& cv) { ready = cv.prepare_text(chars, 44, 9, pops_in); });
        EXPECT_TRUE(ready);
        return p.screen.canvas().glyphs_rendered();
    };
    EXPECT_EQ(renderings(true), renderings(false));

    for (float sc : {0.3f, 0.2f}) {
        Paper shrunk(300, 120), drawn(300, 120);
        shrunk.draw(0, [&](Canvas& cv) {
            CanvasFrame f(cv, {150, 70}, 0.0f, sc, sc);
            cv.text(chars, {0, 0}, 44, {1, 1, 1, 1}, TextAlign::Centre, 9.0f, {0, 0, 0, 1});
        });
        drawn.draw(0, [&](Canvas& cv) {
            cv.text(chars, {150, 70}, 44 * sc, {1, 1, 1, 1}, TextAlign::Centre, 9.0f * sc, {0, 0, 0, 1});
        });
        const Ink a = ink_of(shrunk, 300, 120), b = ink_of(drawn, 300, 120);
        ASSERT_GT(b.count, 0);
        for (auto [got, want] : {std::pair{a.x0, b.x0}, {a.x1, b.x1}, {a.y0, b.y0}, {a.y1, b.y1}})
            EXPECT_NEAR(got, want, 2) << "scale " << sc;
        EXPECT_NEAR(a.count, b.count, b.count / 4) << "scale " << sc;
    }
}
