#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "view/atlas/atlas_cells.h"
#include "base/boil.h"
#include "content/items.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "view/draw.h"
#include "test_game.h"
#include "view_recorder.h"

namespace {
struct WorldRig {
    TestRig rig;
    ViewRecorder cv;
    Game& g;
    WorldRig() : g(rig.free_round()) {
        g.pf.canvas = &cv;
        g.shell.screen = Screen::Play;
        g.shell.shake = 0;
    }
    void draw() {
        cv.clear();
        draw_world(g);
    }
    // Mum's cone: the fan polygon that starts at her feet.
    const ViewRecorder::Poly* cone() const {
        for (const auto& p : cv.polys)
            if (p.pts.size() == 22 && p.pts.front() == g.mum.p) return &p;
        return nullptr;
    }
};
// Keeps where each text lands on the view, following the draw transform (uniform scales only).
struct PlacedText : ViewRecorder {
    struct Frame {
        Vec2 o;
        float angle = 0.0f, scale = 1.0f;
    };
    struct Placed {
        std::string s;
        float left, right, baseline, size;  // view units
    };
    std::vector<Frame> stack{Frame{}};
    std::vector<Placed> placed;

    Vec2 map(Vec2 p) const {
        const Frame& f = stack.back();
        Vec2 q = p * f.scale;
        return f.o + Vec2{q.x * std::cos(f.angle) - q.y * std::sin(f.angle), q.x * std::sin(f.angle) + q.y * std::cos(f.angle)};
    }
    void push(Vec2 o, float angle, float sx, float) override {
        stack.push_back({map(o), stack.back().angle + angle, stack.back().scale * sx});
    }
    void pop() override { stack.pop_back(); }
    void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign align, float o, Color ink) override {
        ViewRecorder::text(s, pos, size, fill, align, o, ink);
        const Vec2 at = map(pos);
        const float w = measure(s, size) * stack.back().scale;
        const float left = align == TextAlign::Centre ? at.x - w / 2 : align == TextAlign::Right ? at.x - w : at.x;
        placed.push_back({s, left, left + w, at.y, size * stack.back().scale});
    }
    const Placed* find_placed(const std::string& s) const {
        for (const Placed& p : placed)
            if (p.s == s) return &p;
        return nullptr;
    }
};
}  // namespace

TEST(WorldView, ShakeOnlyWithTheSettingYetTwoNumbersAlwaysDrawn) {
    struct Row {
        bool shake_on, calm_on, shaken;
    };
    const Row rows[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const Row& r : rows) {
        WorldRig w;
        Game& g = w.g;
        g.shell.vw = 800;
        g.round.cam_y = 300;
        g.shell.shake = 10;
        g.settings.shake_on = r.shake_on;
        g.settings.calm_on = r.calm_on;
        SCOPED_TRACE(std::to_string(r.shake_on) + std::to_string(r.calm_on));
        // 800 wide: 40-unit margins either side of the world.
        const Vec2 base{40, -300};
        // A second of frames: the shake sways within its amplitude and turns back only a few
        // times, so its edges never strobe; still, the offset is exactly the camera's.
        float moved = 0.0f, last_dx = 0.0f, prev_x = 0.0f;
        int turns = 0;
        for (int f = 0; f < 60; ++f) {
            g.shell.t = static_cast<float>(f) / 60.0f;
            Rng copy = g.rng;
            copy.range(-1.0, 1.0);
            copy.range(-1.0, 1.0);
            const Vec2 off = world_off(g);
            EXPECT_EQ(g.rng.state(), copy.state());
            const Vec2 d = off - base;
            EXPECT_LE(std::fabs(d.x), 10.0f + 1e-4f);
            EXPECT_LE(std::fabs(d.y), 10.0f + 1e-4f);
            moved = std::max(moved, d.length());
            const float dx = off.x - prev_x;
            if (f > 1 && dx * last_dx < 0.0f) ++turns;
            if (f > 0) last_dx = dx;
            prev_x = off.x;
        }
        if (r.shaken) {
            EXPECT_GT(moved, 5.0f);
            EXPECT_LE(turns, 10);
        } else {
            EXPECT_FLOAT_EQ(moved, 0.0f);
        }
    }
}

TEST(WorldView, StillShelfItemsComeFromTheirAtlasCellUntilTheyTilt) {
    WorldRig w;
    Game& g = w.g;
    g.shell.atlas_tex = 7;
    g.shell.atlas_row = {{ItemKind::Cereal, 0}, {ItemKind::Can, 1}, {ItemKind::Eggs, 7}};
    g.round.cam_y = 600;
    float y0 = g.round.cam_y - 160;
    auto standing = [](Vec2 p, ItemKind kind, int salt, int sec) {
        Item it;
        it.p = p;
        it.kind = kind;
        it.salt = salt;
        it.sec = sec;
        return it;
    };
    g.round.items = {standing({200, 900}, ItemKind::Cereal, 5, 1), standing({400, 900}, ItemKind::Can, 3, 2),
                     standing({300, y0}, ItemKind::Eggs, 6, 3), standing({300, y0 - 1}, ItemKind::Eggs, 6, 3)};
    g.toddler.charge = 0.5f;
    g.toddler.charge_sec = 2;  // the can wobbles with its section, so it is drawn turned
    int keep = crude::boil;
    crude::boil = 0;
    w.draw();
    ASSERT_EQ(w.cv.copies.size(), 2u);
    // Salt 5 at boil 0 shows the third variant, in the square of its row centred on the item.
    EXPECT_EQ(w.cv.copies[0].src, (Rect{128, 0, 64, 64}));
    EXPECT_NEAR(w.cv.copies[0].dst.x, 200 - atlas_show_side(0) / 2, 1e-4f);
    EXPECT_NEAR(w.cv.copies[0].dst.w, atlas_show_side(0), 1e-4f);
    // Exactly at the band's top edge still counts; just above it does not.
    EXPECT_EQ(w.cv.copies[1].src, (Rect{0, 7 * 64, 64, 64}));
    crude::boil = 1;
    w.draw();
    ASSERT_EQ(w.cv.copies.size(), 2u);
    EXPECT_EQ(w.cv.copies[0].src.x, 0);
    EXPECT_EQ(w.cv.copies[1].src.x, 64);
    // A kind painted smaller to fit its cell still shows at 0.9 of its drawn size, as when it tilts.
    const int melon = item_index(ItemKind::Melon);
    g.shell.atlas_row[ItemKind::Melon] = melon;
    g.toddler.charge = 0;
    g.round.items = {standing({300, 900}, ItemKind::Melon, 4, 4)};
    w.draw();
    ASSERT_EQ(w.cv.copies.size(), 1u);
    ASSERT_LT(atlas_fit(melon), 1.9f);
    EXPECT_NEAR(w.cv.copies[0].dst.w / ATLAS_CELL * atlas_fit(melon), 0.9f, 1e-4f);
    EXPECT_NEAR(w.cv.copies[0].dst.x + w.cv.copies[0].dst.w / 2, 300, 1e-3f);
    crude::boil = keep;
}

// Groceries on the floor come from the atlas too, at their full drawn size, once it is ready.
TEST(WorldView, LooseItemsComeFromTheAtlasAtFullSizeOnceItIsReady) {
    WorldRig w;
    Game& g = w.g;
    g.round.cam_y = 600;
    Item it;
    it.p = {300, 900};
    it.kind = ItemKind::Melon;
    it.salt = 4;
    it.shelf = false;
    it.alive = true;
    g.round.items = {it};
    const int melon = item_index(ItemKind::Melon);
    w.draw();
    EXPECT_TRUE(w.cv.copies.empty());  // no atlas yet: drawn as shapes
    const size_t drawn_as_shapes = w.cv.polys.size();
    g.shell.atlas_tex = 7;
    g.shell.atlas_row = {{ItemKind::Melon, melon}};
    w.draw();
    ASSERT_EQ(w.cv.copies.size(), 1u);
    EXPECT_LT(w.cv.polys.size(), drawn_as_shapes);
    EXPECT_NEAR(w.cv.copies[0].dst.w / ATLAS_CELL * atlas_fit(melon), 1.0f, 1e-4f);
    EXPECT_NEAR(w.cv.copies[0].dst.x + w.cv.copies[0].dst.w / 2, 0.0f, 1e-3f);  // centred on the item's own frame
}

TEST(WorldView, ConeStopsAtShelvesAndOnlyShowsWhileMumWatches) {
    WorldRig w;
    Game& g = w.g;
    g.mum.p = {360, 1000};
    g.mum.dir = {1, 0};
    g.round.cam_y = 600;
    float range = mum_range(g);
    // A thin shelf across the middle ray only, a quarter of the way out.
    g.round.shelves = {{360 + range / 4, 995, 40, 10}};

    for (MumState st : {MumState::Browse, MumState::Gag, MumState::Slip}) {
        g.mum.state = st;
        w.draw();
        EXPECT_EQ(w.cone(), nullptr) << st;
    }
    g.mum.state = MumState::Look;
    w.draw();
    const ViewRecorder::Poly* c = w.cone();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->pts[11].x, 360 + range / 4, 0.01f);  // ray 10 of 0..20
    EXPECT_NEAR(dist(c->pts[1], g.mum.p), range, 0.01f);
    EXPECT_GT(c->col.r, c->col.b);  // red

    auto stripes = [&] {
        return std::count_if(w.cv.segs.begin(), w.cv.segs.end(), [&](const ViewRecorder::Seg& s) {
            return s.a == g.mum.p && s.col.r == 1 && s.col.g == 1 && s.col.b == 1;
        });
    };
    EXPECT_EQ(stripes(), 0);
    g.settings.cb_on = true;
    g.mum.state = MumState::Hunt;
    w.draw();
    c = w.cone();
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->col.b, c->col.r);  // blue for colour-blind players
    EXPECT_EQ(stripes(), 7);
    // The warning flickers amber whatever the setting, without stripes.
    g.mum.state = MumState::Warn;
    w.draw();
    c = w.cone();
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->col.g, c->col.b);
    EXPECT_EQ(stripes(), 0);
}

TEST(WorldView, PopsAndBubblesStayWhollyInView) {
    struct Case {
        const char* what;
        Vec2 screen;  // where the pop is made, or where Mum stands
        bool bubble;
    };
    const Case cases[] = {
        {"pop at the left wall", {4, 700}, false},
        {"pop at the right wall", {716, 700}, false},
        {"pop at the top edge", {360, 10}, false},
        {"pop at the bottom edge", {360, 1278}, false},
        {"Mum's line under the HUD band", {40, 230}, true},
        {"Mum's line at the right wall", {715, 700}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = rig.free_round();
        PlacedText cv;
        g.pf.canvas = &cv;
        g.shell.screen = Screen::Play;
        g.shell.shake = 0;
        g.round.cam_y = 400;
        const std::string s = c.bubble ? "I am buying the big tub and you cannot stop me." : "GRAVITY WINS!";
        const Vec2 world = c.screen + Vec2{0, g.round.cam_y};
        if (c.bubble) {
            g.mum.p = world;
            g.mum.line = s;
            g.mum.line_t = 2;
        } else {
            pop(g, world, s, WHITE, 44, PopTag::Topple);
            g.score.pops.back().t = 0.1f;  // at its largest
            g.score.pops.back().rot = 0.15f;
        }
        draw_world(g);
        const PlacedText::Placed* p = cv.find_placed(s);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->left, 0.0f);
        EXPECT_LE(p->right, g.shell.vw);
        EXPECT_GE(p->baseline - p->size, c.bubble ? HUD_H : 0.0f);
        EXPECT_LE(p->baseline + 0.3f * p->size, g.shell.vh);
    }
}

TEST(WorldView, FloorSignsMoveOffTheThumbButtons) {
    // At the bottom of the store the bottom cross aisle's sign on the buttons' side would sit
    // under WAAH!; it moves in off the buttons' column, for either hand.
    for (bool lefty : {false, true}) {
        SCOPED_TRACE(lefty ? "lefty" : "righty");
        TestRig rig;
        Game& g = rig.free_round();
        PlacedText cv;
        g.pf.canvas = &cv;
        g.shell.screen = Screen::Play;
        g.shell.shake = 0;
        g.settings.lefty = lefty;
        g.round.cam_y = WORLD_H - g.shell.vh;
        draw_world(g);
        const float bx = lefty ? THUMB_INSET : g.shell.vw - THUMB_INSET;
        int signs = 0;
        for (const PlacedText::Placed& p : cv.placed) {
            if (p.s.find("AISLE ") == std::string::npos || p.baseline < g.shell.vh - 302 || p.baseline > g.shell.vh) continue;
            ++signs;
            EXPECT_TRUE(p.right <= bx - THUMB_REACH || p.left >= bx + THUMB_REACH) << p.s << " " << p.left << ".." << p.right;
        }
        EXPECT_EQ(signs, 2);
    }
}
