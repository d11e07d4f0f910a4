// Words that float up from one spot in one moment stand apart: each pop is drawn alone in the
// game's own font and the pixels it covers are compared with every other pop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/store_layout.h"
#include "main/game.h"
#include "main/shell/overlay_layout.h"
#include "main/view/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/soft_screen.h"
#include "platform/null_audio.h"
#include "platform/sdl/sdl_canvas.h"

void setup_pops(Game& g);

namespace {
// A seeded game drawing on a software screen of a phone's size, with the real font.
struct PopScreen {
    SoftScreen screen{720, 1280};
    HeadlessDevice device;
    HeadlessKeys keys;
    NullAudio audio;
    std::unique_ptr<Game> game;

    explicit PopScreen(uint64_t seed) {
        screen.set_transparent(true);
        Platform pf;
        pf.canvas = &screen.canvas();
        pf.audio = &audio;
        pf.device = &device;
        pf.keys = &keys;
        pf.view_w = 720;
        pf.view_h = 1280;
        device.date_override = "2026-12-30";
        game = std::make_unique<Game>(pf);
        game->shell.seeded = true;
        game->shell.seed = seed;
        game->shell.font_path = SKRUMBLE_FONT_PATH;
        game->startup();
    }

    // The pixels a pop covers inside the window, drawn alone as the world view draws it.
    std::vector<bool> covered(const Pop& p, const Rect& win) {
        Game& g = *game;
        screen.begin_frame();
        draw_pop(g, p, Vec2{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y});
        screen.end_frame();
        const int x0 = static_cast<int>(win.x), y0 = static_cast<int>(win.y);
        const int w = static_cast<int>(win.w), h = static_cast<int>(win.h);
        std::vector<bool> mask(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                mask[static_cast<std::size_t>(y * w + x)] = (screen.pixel(x0 + x, y0 + y) >> 24) > 0;
        return mask;
    }

    // Pixels covered by two pops or more, and which two met first.
    int overlaps(std::string& who) {
        const Game& g = *game;
        const std::vector<Pop>& pops = g.score.pops;
        if (pops.empty()) return 0;
        // Only around the pops, with room for the outline's wobble: the rest of the view is empty.
        Rect win = {1e9f, 1e9f, 0, 0};
        for (const Pop& p : pops) {
            Rect b = pop_box(g, p, pop_scale(g, p.t));
            Vec2 c = pop_centre(p) + Vec2{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y};
            b = {c.x + b.x, c.y + b.y, b.w, b.h};
            win = win.w == 0 ? b : win.united(b);
        }
        win = win.grown(40);
        const float left = std::max(0.0f, win.x), top = std::max(0.0f, win.y);
        win = {left, top, std::min(g.shell.vw, win.right()) - left, std::min(g.shell.vh, win.bottom()) - top};
        if (win.w <= 0 || win.h <= 0) return 0;
        std::vector<int> owner(static_cast<std::size_t>(static_cast<int>(win.w) * static_cast<int>(win.h)), -1);
        int shared = 0;
        for (std::size_t i = 0; i < pops.size(); ++i) {
            std::vector<bool> m = covered(pops[i], win);
            for (std::size_t k = 0; k < m.size(); ++k) {
                if (!m[k]) continue;
                if (owner[k] >= 0) {
                    ++shared;
                    if (who.empty()) who = pops[static_cast<std::size_t>(owner[k])].s + " / " + pops[i].s;
                }
                owner[k] = static_cast<int>(i);
            }
        }
        return shared;
    }
};
}  // namespace

TEST(PopLayout, BusyMomentsNeverPileUp) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PopScreen ps(seed);
        ASSERT_TRUE(ps.screen.ok());
        ASSERT_TRUE(ps.game->shell.font_ok);
        Game& g = *ps.game;
        // The last with large text, whose pops are a quarter bigger.
        g.settings.big_text = seed == 10;
        setup_pops(g);
        // The moment really is busy: the boost, its badge, the scream and a knock all showing.
        bool badge = false, boost = false;
        for (const Pop& p : g.score.pops) {
            badge |= p.tag == "badge";
            boost |= p.tag == "boost";
        }
        EXPECT_TRUE(badge && boost);
        EXPECT_GE(g.score.pops.size(), 4u);
        // Through the swell, the settling and the rise, while the round plays on.
        int at = 0;
        for (int f : {0, 6, 15, 30, 54}) {
            for (; at < f; ++at) g.frame(1.0f / 60.0f);
            std::string who;
            EXPECT_EQ(ps.overlaps(who), 0) << "frame " << f << ": " << who;
        }
    }
}
