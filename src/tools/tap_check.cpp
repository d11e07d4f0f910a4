/*
 * Lays out the capture screens one by one in a game with no window, then measures the buttons each
 * leaves in the input list. Every screen gets its own game, is set up, updated and drawn, and its
 * reachable targets go to tap_faults, whose lines are printed under the screen's name. Sizes are
 * in view units, so the thumb's size in points is scaled up before it is compared.
 */
#include "tools/tap_check.h"

#include <algorithm>
#include <cstdio>

#include "tools/capture.h"
#include "app/game_start.h"
#include "app/options.h"
#include "sim/game.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "ports/null_audio.h"
#include "platform/headless/soft_screen.h"
#include "platform/sdl/sdl_canvas.h"

namespace {
// Text beyond 95 characters is cut off by snprintf, so a very long id shortens the line but cannot
// overrun the buffer.
std::string box(const ButtonHit& b) {
    char s[96];
    std::snprintf(s, sizeof s, "%s (%.0f,%.0f %.0fx%.0f)", b.id.c_str(), static_cast<double>(b.r.x),
                  static_cast<double>(b.r.y), static_cast<double>(b.r.w), static_cast<double>(b.r.h));
    return s;
}

// The targets a tap can reach: with a boost on offer only its cards take taps.
std::vector<ButtonHit> live_targets(const Game& g) {
    std::vector<ButtonHit> out;
    const bool offer = g.shell.screen == Screen::Play && !g.powers.picking.empty();
    for (const ButtonHit& b : g.input.btns)
        if (!offer || b.press.action == Action::Boost) out.push_back(b);
    return out;
}
}  // namespace

std::vector<std::string> tap_faults(const std::vector<ButtonHit>& targets, float min_units) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const ButtonHit& a = targets[i];
        if (a.r.w < min_units || a.r.h < min_units) faults.push_back(box(a) + " is under a thumb's size");
        // Starting at i + 1 looks at each pair once, so an overlap is reported once, under the
        // earlier target.
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& b = targets[j].r;
            // Width of the shared strip: spans 0 to 100 and 90 to 190 give 100 - 90 = 10. Targets
            // that only touch give 0 and apart ones a negative number, neither of which is a
            // fault.
            const float ox = std::min(a.r.right(), b.right()) - std::max(a.r.x, b.x);
            const float oy = std::min(a.r.bottom(), b.bottom()) - std::max(a.r.y, b.y);
            // The same target drawn twice is one target.
            if (ox > 0.0f && oy > 0.0f && a.id != targets[j].id)
                faults.push_back(box(a) + " overlaps " + box(targets[j]));
        }
    }
    return faults;
}

int run_tap_check(const Options& o) {
    const float view_w = 720.0f;
    // Keeps the phone's proportions: 720 * 640 / 360 = 1280 units high. One point is 2 units, so
    // the 44 point minimum becomes 88.
    const float view_h = view_w * SMALLEST_PHONE_PT_H / SMALLEST_PHONE_PT_W;
    const float min_units = MIN_TAP_PT * view_w / SMALLEST_PHONE_PT_W;
    int screens = 0, targets = 0, faults = 0;
    for (const CaptureDef& def : capture_defs()) {
        // Pictures drawn on their own (icons, the card, the art sheets) take no taps.
        if (def.draw || !def.setup) continue;
        // Built anew for each screen, so nothing one setup changes carries over in these objects.
        // The platform holds pointers to them, so they are declared before the game and outlive
        // it.
        HeadlessDevice device;
        device.display = true;
        device.date_override = o.date;
        HeadlessKeys keys;
        NullAudio audio;
        // The real canvas, so texts measure as they will on the phone.
        SoftScreen screen(static_cast<int>(view_w), static_cast<int>(view_h));
        Platform pf;
        pf.canvas = &screen.canvas();
        pf.audio = &audio;
        pf.device = &device;
        pf.keys = &keys;
        pf.view_w = view_w;
        pf.view_h = view_h;
        Game g(pf);
        GameStart start;
        start.seed = o.seed.value_or(1);
        start_game(g, start);
        // Comes before the setup and the frames, so both run with touch input chosen.
        g.input.hands = Hands::Touch;
        def.setup(g);
        // The buttons are read only after three updates and draws, about 0.05 s of game time.
        for (int i = 0; i < 3; ++i) {
            g.frame(1.0f / 60.0f);
            screen.begin_frame();
            g.draw();
            screen.end_frame();
        }
        const std::vector<ButtonHit> live = live_targets(g);
        ++screens;
        targets += static_cast<int>(live.size());
        for (const std::string& f : tap_faults(live, min_units)) {
            std::printf("%s: %s\n", std::string(def.name).c_str(), f.c_str());
            ++faults;
        }
    }
    std::printf("tap targets: %d on %d screens at %.0fx%.0f pt (a target at least %.0f units), %d fault%s\n", targets,
                screens, static_cast<double>(SMALLEST_PHONE_PT_W), static_cast<double>(SMALLEST_PHONE_PT_H),
                static_cast<double>(min_units), faults, faults == 1 ? "" : "s");
    return faults ? 1 : 0;
}
