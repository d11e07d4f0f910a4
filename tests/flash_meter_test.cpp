// The flash meter against screens whose flashes are known: how often, how much of the screen,
// how big a swing, and saturated red.
#include <gtest/gtest.h>

#include <functional>

#include "tools/flash_meter.h"

namespace {
constexpr int W = 10, H = 10, FPS = 60;

struct Rgb {
    float r, g, b;
};

// Two seconds of frames; paint gives each block's colour at frame f.
FlashReport run(const std::function<Rgb(int f, int block)>& paint) {
    FlashMeter m(W, H, FPS);
    std::vector<float> r(W * H), g(W * H), b(W * H);
    for (int f = 0; f < 2 * FPS; ++f) {
        for (int k = 0; k < W * H; ++k) {
            const Rgb c = paint(f, k);
            r[static_cast<std::size_t>(k)] = c.r;
            g[static_cast<std::size_t>(k)] = c.g;
            b[static_cast<std::size_t>(k)] = c.b;
        }
        m.frame(r.data(), g.data(), b.data());
    }
    return m.report();
}

Rgb grey(float v) { return {v, v, v}; }

// Blocks 0 .. share * 100 - 1 switch between a and b every `hold` frames; the rest stay at a.
std::function<Rgb(int, int)> toggling(float share, int hold, Rgb a, Rgb b) {
    return [=](int f, int k) { return k < share * W * H && (f / hold) % 2 == 1 ? b : a; };
}
}  // namespace

TEST(FlashMeter, CountsFlashesOverALargePartOfTheScreen) {
    const Rgb black = grey(0.0f), white = grey(1.0f);
    struct Case {
        const char* what;
        std::function<Rgb(int, int)> paint;
        int flashes;
        bool pass;
    };
    const Case cases[] = {
        {"whole screen, four flashes a second", toggling(1.0f, 7, black, white), 4, false},
        {"whole screen, three a second", toggling(1.0f, 10, black, white), 3, true},
        {"a twentieth of the screen strobing", toggling(0.05f, 2, black, white), 0, true},
        {"a fifth of the screen strobing", toggling(0.2f, 2, black, white), 15, false},
        {"bright flicker, the darker state over 0.8", toggling(1.0f, 2, grey(0.85f), white), 0, true},
        {"a swing under a tenth", toggling(1.0f, 2, grey(0.30f), grey(0.38f)), 0, true},
        {"a stripe scrolling past: each block flickers five times a second, never a tenth of the screen at once",
         [=](int f, int k) { return (f + k % 12) / 6 % 2 ? white : black; }, 0, true},
        {"a slow fade up and down once a second",
         [](int f, int) { return grey(f % 60 < 30 ? f % 60 / 30.0f : (60 - f % 60) / 30.0f); }, 1, true},
    };
    for (const Case& c : cases) {
        const FlashReport rep = run(c.paint);
        EXPECT_EQ(rep.worst.flashes, c.flashes) << c.what;
        EXPECT_EQ(rep.pass(), c.pass) << c.what;
        EXPECT_EQ(rep.worst_red.flashes, 0) << c.what << ": no red in it";
    }
    const FlashReport small = run(toggling(0.05f, 2, black, white));
    EXPECT_NEAR(small.worst.area, 0.05, 1e-9) << "the strobing twentieth is reported even when it passes";
}

TEST(FlashMeter, SaturatedRedFlashesCountOnTheirOwn) {
    // Red against a grey of the same luminance: no general flash, only a red one.
    const Rgb red{1.0f, 0.0f, 0.0f}, same = grey(0.2126f);
    const FlashReport rep = run(toggling(1.0f, 5, same, red));
    EXPECT_EQ(rep.worst.flashes, 0);
    EXPECT_EQ(rep.worst_red.flashes, 6);
    EXPECT_FALSE(rep.pass());
    // Pink is not saturated red.
    EXPECT_EQ(run(toggling(1.0f, 5, same, Rgb{1.0f, 0.5f, 0.6f})).worst_red.flashes, 0);
}
