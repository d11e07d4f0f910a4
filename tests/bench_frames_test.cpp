#include <gtest/gtest.h>

#include <vector>

#include "platform/core/alloc_count.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_entry.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/soft_screen.h"
#include "platform/sdl/sdl_canvas.h"

namespace {
// Stands in for allocations the game makes while updating and drawing.
struct CountingEntry final : GameEntry {
    int frame_allocs = 0, draw_allocs = 0;
    Canvas* cv = nullptr;
    int frames = 0;
    void startup() override {}
    void frame(float) override { AllocCount::n += frame_allocs; }
    void draw() override {
        AllocCount::n += draw_allocs;
        // Each frame paints its own column, so the pixels say which frames were rasterised.
        if (cv) cv->rect({static_cast<float>(2 * frames), 0, 2, 4}, Color{1, 1, 1, 1});
        ++frames;
    }
    void on_input(const InputEvent&) override {}
    void on_lifecycle(Lifecycle) override {}
    void resize(float, float) override {}
    bool quit_requested() const override { return false; }
    std::string probe() const override { return "{}"; }
};

struct Recorder final : FrameObserver {
    std::vector<FrameTimes> seen;
    int stop_after = 0;
    bool after_frame(const FrameTimes& f) override {
        seen.push_back(f);
        AllocCount::n += 100;  // an observer's own allocations are not the frame's
        return static_cast<int>(seen.size()) < stop_after;
    }
};
}  // namespace

TEST(BenchFrames, SampledFramesAreKeptAndRasterisedLater) {
    SoftScreen screen(20, 4);
    ASSERT_TRUE(screen.ok());
    HeadlessDevice device;
    HeadlessHost host(screen, device, 1.0f / 60.0f);
    host.sample_raster(4);
    CountingEntry game;
    game.frame_allocs = 2;
    game.draw_allocs = 3;
    game.cv = &screen.canvas();
    FrameLoop loop(game, host);
    Recorder rec;
    rec.stop_after = 9;
    loop.watch(rec);
    loop.run();

    ASSERT_EQ(rec.seen.size(), 9u);
    for (std::size_t k = 0; k < rec.seen.size(); ++k) {
        EXPECT_FALSE(rec.seen[k].rasterised) << "frame " << k;
        // The bench's copy of a kept frame is the host's, not the frame's.
        EXPECT_EQ(rec.seen[k].allocs, 5) << "frame " << k;
    }
    auto lit = [&](int frame) { return (screen.pixel(2 * frame, 1) & 0xFFFFFFu) != 0; };
    EXPECT_FALSE(lit(0)) << "nothing reaches the pixels while frames are timed";
    EXPECT_EQ(host.rasterise_kept().size(), 3u);  // frames 0, 4 and 8
    // The last list rasterised is frame 8's: its own column and no other frame's.
    EXPECT_TRUE(lit(8));
    EXPECT_FALSE(lit(7));
    EXPECT_TRUE(host.rasterise_kept().empty());
}
