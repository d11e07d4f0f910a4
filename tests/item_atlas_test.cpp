/*
 * Checks the item atlas, a single texture with one row per item kind and one column for each of
 * three variants, from which shelf items are drawn. ScreenRig joins a Game to a software screen so
 * that real pixels can be read back, while the recording canvases just note the calls they get.
 * The atlas does not exist after startup: it appears during the second drawn frame, and only on a
 * device with a display, so tests that need it run two frames first. Cells are 64 pixels square,
 * so 3 variants by 27 kinds make 192 by 1728.
 */
#include <gtest/gtest.h>

#include "view/atlas/atlas_cells.h"
#include "content/items.h"
#include "sim/game.h"
#include "paper.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "ports/null_canvas.h"
#include "ports/null_audio.h"
#include "test_game.h"

namespace {
// A game drawing on a software screen, with or without a display.
struct ScreenRig {
    // The same size as the atlas, so the whole texture can be copied onto it pixel for pixel.
    Paper paper{192, 1728};
    HeadlessDevice device;
    HeadlessKeys keys;
    NullAudio audio;
    // Declared last so that it is destroyed first, while the canvas, audio, device and keys it was
    // given pointers to still exist.
    std::unique_ptr<Game> game;
    explicit ScreenRig(bool display) {
        // The display flag and the date are set before the game starts. The fixed date and seed
        // keep a run from depending on the day.
        device.display = display;
        device.date_override = "2026-12-30";
        Platform pf;
        pf.canvas = &paper.screen.canvas();
        pf.audio = &audio;
        pf.device = &device;
        pf.keys = &keys;
        game = std::make_unique<Game>(pf);
        game->shell.seeded = true;
        game->shell.seed = 1;
        game->shell.font_path = SKRUMBLE_FONT_PATH;
        game->startup();
    }
    void frame() {
        game->frame(1.0f / 60);
        paper.screen.begin_frame();
        game->draw();
        paper.screen.end_frame();
    }
};
}  // namespace

TEST(ItemAtlas, VariantStepsWithBoilAndSaltsThreeApartAgree) {
    struct Case { int salt, boil, variant; };
    // The variant is salt plus boil, modulo 3 and kept from going negative: 7 + 100 = 107 leaves
    // 2, and -1 also gives 2.
    for (Case c : {Case{5, 0, 2}, Case{5, 1, 0}, Case{5, 2, 1}, Case{0, 0, 0}, Case{-1, 0, 2}, Case{7, 100, 2}}) {
        EXPECT_EQ(atlas_variant(c.salt, c.boil), c.variant) << c.salt << " at " << c.boil;
    }
    for (int b = 0; b < 9; ++b) EXPECT_EQ(atlas_variant(3, b), atlas_variant(6, b));
}

TEST(ItemAtlas, ReadyOnlyAfterTwoDrawnFramesAndLaidOutByKind) {
    ScreenRig rig(true);
    Game& gg = *rig.game;
    EXPECT_EQ(gg.shell.atlas_tex, 0);
    rig.frame();
    EXPECT_EQ(gg.shell.atlas_tex, 0);
    rig.frame();
    ASSERT_NE(gg.shell.atlas_tex, 0);
    EXPECT_EQ(rig.paper.screen.canvas().texture_size(gg.shell.atlas_tex), Vec2(192, 1728));
    EXPECT_EQ(gg.shell.atlas_row.at(ItemKind::Cereal), 0);
    // Rows are counted in cells, not pixels. The last of the 27 kinds is row 26, which starts at
    // pixel 26 * 64 = 1664.
    EXPECT_EQ(gg.shell.atlas_row.at(ItemKind::Soda), 26);
    EXPECT_EQ(gg.shell.atlas_row.size(), items_table().size());
}

// Counts the work that can wait for the second frame: painting offscreen and warming glyphs.
class WaitingWorkCanvas : public NullCanvas {
public:
    // Counts the request without running the painter. The first id handed out is 1, which differs
    // from the 0 that stands for no atlas.
    TextureId render_offscreen(int, int, const std::function<void(Canvas&)>&) override { return ++offscreen; }
    bool prepare_text(const std::string&, float, float, bool) override {
        ++prepared;
        return true;
    }
    int offscreen = 0;
    int prepared = 0;
};

TEST(ItemAtlas, TheFirstFrameGoesUpWithoutTheAtlasOrTheGlyphWarmUp) {
    WaitingWorkCanvas cv;
    HeadlessDevice device;
    device.display = true;
    Platform pf;
    pf.canvas = &cv;
    pf.device = &device;
    Game g(pf);
    g.shell.seeded = true;
    g.startup();
    g.frame(1.0f / 60);
    g.draw();
    EXPECT_EQ(cv.offscreen, 0);
    EXPECT_EQ(cv.prepared, 0);
    EXPECT_EQ(g.shell.atlas_tex, 0);
    g.frame(1.0f / 60);
    g.draw();
    EXPECT_EQ(cv.offscreen, 1);
    EXPECT_GT(cv.prepared, 0);
    EXPECT_EQ(g.shell.atlas_tex, 1) << "painted and picked up by the end of the second frame";
}

TEST(ItemAtlas, NoDisplayNoAtlas) {
    ScreenRig rig(false);
    // Twice as many frames as the atlas needs when there is a display.
    for (int i = 0; i < 4; ++i) rig.frame();
    EXPECT_EQ(rig.game->shell.atlas_tex, 0);
    EXPECT_TRUE(rig.game->shell.atlas_row.empty());
}

TEST(ItemAtlas, EveryPaintedCellKeepsInsideItsBorders) {
    ScreenRig rig(true);
    rig.frame();
    rig.frame();
    Game& g = *rig.game;
    ASSERT_NE(g.shell.atlas_tex, 0);
    // With a transparent background, pixels the item does not cover have zero alpha. An opaque one
    // would make every border look painted.
    rig.paper.screen.set_transparent(true);
    rig.paper.screen.begin_frame();
    static_cast<Canvas&>(rig.paper.screen.canvas())
        .texture_region(g.shell.atlas_tex, {0, 0, 192, 1728}, {0, 0, 192, 1728});
    rig.paper.screen.end_frame();
    const SoftScreen& s = rig.paper.screen;
    for (int r = 0; r < 27; ++r) {
        for (int v = 0; v < 3; ++v) {
            int x0 = 64 * v, y0 = 64 * r;
            int border = 0, inside = 0;
            // The top byte of a pixel is its alpha. The four edges may hold no more than a faint
            // trace, since paint there could bleed into a neighbouring cell, and the column
            // through the middle needs more than 10 nearly solid pixels, so an empty cell fails
            // too.
            for (int k = 0; k < 64; ++k) {
                border += (s.pixel(x0 + k, y0) >> 24) > 8;
                border += (s.pixel(x0 + k, y0 + 63) >> 24) > 8;
                border += (s.pixel(x0, y0 + k) >> 24) > 8;
                border += (s.pixel(x0 + 63, y0 + k) >> 24) > 8;
                inside += (s.pixel(x0 + 32, y0 + k) >> 24) > 200;
            }
            EXPECT_EQ(border, 0) << items_table()[r].kind << " variant " << v;
            EXPECT_GT(inside, 10) << items_table()[r].kind << " variant " << v;
        }
    }
}

TEST(ItemAtlas, ShelfItemsComeFromTheirCell) {
    // Keeps the source and destination of the last texture draw instead of painting.
    struct Probe : StrokeRecorder {
        Rect src, dst;
        void texture_region(TextureId, Rect s, Rect d, Color) override { src = s, dst = d; }
    } cv;
    // boil is global and selects the variant, so it is pinned to 0 for the draw and then put back
    // for the other tests.
    int saved = crude::boil;
    crude::boil = 0;
    // Salt 5 at boil 0 gives variant 2, so the source starts at x = 2 * 64 = 128, and row 1 starts
    // at y = 64. The position is the centre of the drawn item, not its corner.
    draw_atlas_item(cv, 1, 1, 5, {100, 200});
    crude::boil = saved;
    EXPECT_EQ(cv.src, (Rect{128, 64, 64, 64}));  // variant 2 of the can's row
    EXPECT_NEAR(cv.dst.w, 28.8f, 1e-4f);
    EXPECT_NEAR(cv.dst.h, 28.8f, 1e-4f);
    // A kind painted smaller to fit its cell is shown larger, so it keeps its size.
    const int melon = item_index(ItemKind::Melon);
    EXPECT_LT(atlas_fit(melon), 2.0f);
    // Painting scale times shown size stays at 57.6 for each kind checked here. If a kind had to
    // be painted at 1.6 instead of 2, it would be shown 36 wide instead of 28.8.
    EXPECT_NEAR(atlas_show_side(melon) * atlas_fit(melon), 28.8f * 2.0f, 1e-3f);
    EXPECT_NEAR(cv.dst.x + cv.dst.w / 2, 100, 1e-4f);
    EXPECT_NEAR(cv.dst.y + cv.dst.h / 2, 200, 1e-4f);
}
