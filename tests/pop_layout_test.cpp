// Words that float up from one spot in one moment stand apart: each pop is drawn alone in the
// game's own font and the pixels it covers are compared with every other pop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tools/autopilot.h"
#include "content/captions.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/actions.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/soft_screen.h"
#include "ports/null_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "view/crude/kit.h"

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

    // The pixels a drawing covers inside the window (clipped to the view), drawn alone.
    int kept = 0;  // the first this many drawings are what is kept clear
    template <class Draw>
    void mark(Rect win, int who, std::vector<int>& owner, int& shared, std::string& first, const std::string& name,
              std::vector<std::string>& names, Draw&& draw) {
        Game& g = *game;
        win = win.grown(16);
        const int x0 = std::max(0, static_cast<int>(win.x)), y0 = std::max(0, static_cast<int>(win.y));
        const int x1 = std::min(static_cast<int>(g.shell.vw), static_cast<int>(win.right()));
        const int y1 = std::min(static_cast<int>(g.shell.vh), static_cast<int>(win.bottom()));
        if (x1 <= x0 || y1 <= y0) return;
        screen.begin_frame();
        draw();
        screen.end_frame();
        const int w = static_cast<int>(g.shell.vw);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if ((screen.pixel(x, y) >> 24) == 0) continue;
                int& o = owner[static_cast<std::size_t>(y * w + x)];
                // What is kept clear may meet itself (the toddler walks under the buttons).
                if (o >= 0 && o != who && (o >= kept || who >= kept)) {
                    ++shared;
                    if (first.empty()) first = names[static_cast<std::size_t>(o)] + " / " + name;
                }
                o = who;
            }
    }

    // Pixels covered by two pops or more, and which two met first.
    int overlaps(std::string& who) {
        const Game& g = *game;
        // The round's pops and the badges' alike.
        std::vector<const Pop*> pops;
        for (const Pop& p : g.score.pops) pops.push_back(&p);
        for (const Pop& p : g.score.badge_pops) pops.push_back(&p);
        if (pops.empty()) return 0;
        // Only around the pops, with room for the outline's wobble: the rest of the view is empty.
        Rect win = {1e9f, 1e9f, 0, 0};
        for (const Pop* q : pops) {
            const Pop& p = *q;
            Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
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
            std::vector<bool> m = covered(*pops[i], win);
            for (std::size_t k = 0; k < m.size(); ++k) {
                if (!m[k]) continue;
                if (owner[k] >= 0) {
                    ++shared;
                    if (who.empty()) who = pops[static_cast<std::size_t>(owner[k])]->s + " / " + pops[i]->s;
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
        for (const Pop& p : g.score.pops) boost |= p.tag == PopTag::Boost;
        for (const Pop& p : g.score.badge_pops) badge |= p.tag == PopTag::Badge;
        EXPECT_TRUE(badge && boost);
        EXPECT_GE(g.score.pops.size() + g.score.badge_pops.size(), 4u);
        // Through the swell, the settling and the rise, while the round plays on.
        int at = 0;
        for (int f : {0, 6, 15, 30, 54}) {
            for (; at < f; ++at) g.frame(1.0f / 60.0f);
            std::string who;
            EXPECT_EQ(ps.overlaps(who), 0) << "frame " << f << ": " << who;
        }
    }
}

namespace {
// Mum's warnings, the PA panel, the toddler and the thumb buttons, then every floating text
// (pops, bubbles, captions, the stamp), each drawn alone where this frame's plan puts it:
// the pixels two of them share, and which two met first.
int overlay_overlaps(PopScreen& ps, std::string& first) {
    Game& g = *ps.game;
    plan_overlays(g);
    const OverlayPlan& plan = g.draw_scratch.overlay_plan;
    const Vec2 off{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y};
    std::vector<int> owner(static_cast<std::size_t>(g.shell.vw * g.shell.vh), -1);
    std::vector<std::string> names;
    int shared = 0;
    auto add = [&](const Rect& win, const std::string& name, auto&& draw) {
        names.push_back(name);
        ps.mark(win, static_cast<int>(names.size()) - 1, owner, shared, first, name, names, draw);
    };
    ps.kept = 1 << 20;
    if (plan.warning.w > 0) add(plan.warning, "warning", [&] { draw_warnings(g); });
    if (g.score.pa.t > 0) add(pa_box(g, g.score.pa_high), "PA", [&] { draw_pa(g); });
    const Vec2 tp = g.toddler.pp + off;
    add({tp.x - 60, tp.y - 120, 120, 150}, "toddler", [&] { draw_toddler(g, off); });
    if (g.round.end_t <= 0) {
        const float bx = g.settings.lefty ? THUMB_INSET : g.shell.vw - THUMB_INSET;
        add({bx - 90, g.shell.vh - 310, 180, 300}, "buttons", [&] { draw_controls(g); });
    }
    ps.kept = static_cast<int>(names.size());
    if (!g.score.stamps.empty()) {
        const Vec2 o = stamp_origin(g.shell, false) + plan.stamp.move;
        add(stamp_box(g.score, o).grown(20), "stamp", [&] { draw_stamp(g); });
    }
    for (std::size_t i = 0; i < g.score.pops.size(); ++i) {
        const Pop& p = g.score.pops[i];
        const Vec2 c = pop_screen_spot(g, p, off) + plan.pops[i].move;
        const Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
        add({c.x + b.x, c.y + b.y, b.w, b.h}, "pop " + p.s, [&] { draw_pop(g, p, off); });
    }
    for (std::size_t i = 0; i < g.score.badge_pops.size(); ++i) {
        const Pop& p = g.score.badge_pops[i];
        const Vec2 c = pop_screen_spot(g, p, off) + plan.badge_pops[i].move;
        const Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
        add({c.x + b.x, c.y + b.y, b.w, b.h}, "pop " + p.s, [&] { draw_pop(g, p, off); });
    }
    for (std::size_t i = 0; i < plan.says.size(); ++i) {
        const BubbleSay& b = plan.says[i];
        Rect r = bubble_box(g, b.p, *b.s, b.size);
        r = {r.x + off.x + plan.bubbles[i].move.x, r.y + off.y + plan.bubbles[i].move.y, r.w, r.h};
        add(r, "bubble " + *b.s, [&] {
            CanvasFrame world(*g.pf.canvas, off);
            bubble(g, b.p, *b.s, b.size, b.col, plan.bubbles[i]);
        });
    }
    for (std::size_t i = 0; i < g.score.captions.size(); ++i) {
        const Caption& c = g.score.captions[i];
        const std::string& word = c.def->words[static_cast<std::size_t>(c.word)];
        const float size = caption_px(g.settings, c), w = g.pf.canvas->measure(word, size);
        Vec2 p;
        int edge = 0;
        caption_spot(g, c, w, p, edge);
        p += plan.captions[i].move;
        add({p.x - w / 2 - 30, p.y - size - 60, w + 60, 2 * size + 120}, "caption " + word,
            [&] { draw_caption(g, c); });
    }
    return shared;
}

// The pixels of the PA panel's drawing outside its box.
int pa_spill(PopScreen& ps) {
    Game& g = *ps.game;
    if (g.score.pa.t <= 0) return 0;
    const Rect r = pa_box(g, g.score.pa_high);
    ps.screen.begin_frame();
    draw_pa(g);
    ps.screen.end_frame();
    int out = 0;
    for (int y = std::max(0, static_cast<int>(r.y) - 40); y < std::min(static_cast<int>(g.shell.vh), static_cast<int>(r.bottom()) + 40); ++y)
        for (int x = 0; x < static_cast<int>(g.shell.vw); ++x)
            if ((ps.screen.pixel(x, y) >> 24) > 0 && !r.grown(3).contains({static_cast<float>(x), static_cast<float>(y)}))
                ++out;
    return out;
}
}  // namespace

TEST(PopLayout, WarningsAndFloatingWordsKeepClearInSeededRounds) {
    // Rounds played by the bot with captions on: whenever Mum's warning, the PA or floating
    // words show, nothing floating shares a pixel with the warning, the PA, the toddler, the
    // thumb buttons or another floating word, and the PA's words stay inside its panel.
    for (uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PopScreen ps(seed);
        ASSERT_TRUE(ps.game->shell.font_ok);
        Game& g = *ps.game;
        g.progress.rounds_played = 5;
        g.settings.captions_on = true;
        Autopilot bot(g, seed);
        bot.undrawn = true;
        int checked = 0, warned = 0;
        for (int f = 0; f < 60 * 200 && g.shell.screen != Screen::Results; ++f) {
            g.frame(1.0f / 60.0f);
            bot.step(1.0f / 60.0f);
            if (g.shell.screen != Screen::Play || f % 20 != 0) continue;
            WarningLine lines[2];
            const bool warning = warning_lines(g, lines) > 0;
            const std::size_t floating = g.score.pops.size() + g.score.captions.size();
            if (!warning && g.score.pa.t <= 0 && floating < 3) continue;
            warned += warning;
            ++checked;
            std::string first;
            const int shared = overlay_overlaps(ps, first);
            EXPECT_EQ(shared, 0) << "at " << g.round.elapsed << " s: " << first;
            EXPECT_EQ(pa_spill(ps), 0) << "at " << g.round.elapsed << " s: " << g.score.pa.s;
        }
        // The rounds really had warnings and busy moments to check.
        EXPECT_GT(warned, 3);
        EXPECT_GT(checked, 20);
    }
}

namespace {
// The pixels a drawing puts outside a box on screen.
template <class Draw>
int drawn_outside(PopScreen& ps, const Rect& box, Draw&& draw) {
    const Game& g = *ps.game;
    ps.screen.begin_frame();
    draw();
    ps.screen.end_frame();
    int out = 0;
    for (int y = 0; y < static_cast<int>(g.shell.vh); ++y)
        for (int x = 0; x < static_cast<int>(g.shell.vw); ++x)
            if ((ps.screen.pixel(x, y) >> 24) > 0 &&
                !box.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                ++out;
    return out;
}
}  // namespace

TEST(PopLayout, KeptBoxesHoldWhatIsDrawn) {
    // The plan keeps floating words off the boxes it is told things take; a box smaller than the
    // drawing lets them touch. The toddler squashed, stretched, spun and shaken, and the stamp
    // with and without stars, slamming in and settled, each drawn alone against its box.
    PopScreen ps(4);
    ASSERT_TRUE(ps.game->shell.font_ok);
    Game& g = *ps.game;
    g.progress.rounds_played = 5;
    start_round(g);
    activate(g, Action::Go);
    g.frame(1.0f / 60.0f);
    g.draw_scratch.overlay_plan.valid = false;
    const Vec2 off{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y};
    struct Pose {
        const char* name;
        float brown, stomp, spin;
    };
    const Pose poses[] = {{"still", -1, 0, 0}, {"Code Brown held", 1.2f, 0, 0}, {"stomping", -1, 0.12f, 0}, {"landing", -1, 0.38f, 0},
                          {"spinning", -1, 0, 1}, {"spinning, Code Brown held", 1.4f, 0, 1}};
    for (const Pose& p : poses) {
        g.toddler.brown_hold = p.brown;
        g.toddler.stomp_t = p.stomp;
        g.powers.spin_t = p.spin;
        for (int f = 0; f < 24; ++f) {
            g.shell.t = 0.013f * static_cast<float>(f);
            const Vec2 at = g.toddler.pp + off;
            const Rect r = toddler_reach(g);
            EXPECT_EQ(drawn_outside(ps, {at.x + r.x, at.y + r.y, r.w, r.h}, [&] { draw_toddler(g, off); }), 0)
                << p.name << " at " << g.shell.t;
        }
    }
    for (int stars : {0, 3}) {
        g.score.stamps.clear();
        big_stamp(g, "WRECKING BALL", "Shelves fall over when you touch them.", YELLOW, stars);
        for (float t : {0.0f, 0.1f, 0.5f}) {
            g.score.stamps.front().t = t;
            const Vec2 o = stamp_origin(g.shell, false);
            const float k = stamp_scale(g);
            const Rect b = stamp_box(g.score, o);
            const Rect box{o.x + (b.x - o.x) * k, o.y + (b.y - o.y) * k, b.w * k, b.h * k};
            EXPECT_EQ(drawn_outside(ps, box, [&] { draw_stamp(g); }), 0) << stars << " stars at " << t;
        }
    }
}
