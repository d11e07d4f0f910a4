// The boost offer at a combo milestone: one card per offered boost over a dark veil.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/palette.h"
#include "content/powers.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/powerups.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr Color CARD = hex(0x3b3570);
// The heading, its title, and each card's name and description; the build line under them.
constexpr float HEAD_SIZE = 64.0f, TITLE_SIZE = 32.0f, NAME_SIZE = 40.0f, DESC_SIZE = 26.0f, BUILD_SIZE = 24.0f;
}

// Stops at the first size that fails, leaving the later ones unrequested in that call. A size
// drawn below but absent here is not prepared ahead.
bool prepare_pick_text(Game& g, const std::string& chars) {
    Canvas& cv = *g.pf.canvas;
    return cv.prepare_text(chars, HEAD_SIZE, TEXT_OUTLINE) && cv.prepare_text(chars, TITLE_SIZE, TEXT_OUTLINE) &&
           cv.prepare_text(chars, NAME_SIZE) && cv.prepare_text(chars, DESC_SIZE) && cv.prepare_text(chars, BUILD_SIZE);
}

void draw_pick(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect(whole_screen(g), {0, 0, 0, 0.8f});
    // Centres the offer but holds it down from the top: a view 1280 high gives 310, one 1000 high
    // would give 170 and gets 254.
    float y = std::max(254.0f, g.shell.vh / 2 - 330);
    char buf[32];
    std::snprintf(buf, sizeof buf, "COMBO x%d!", g.powers.pick_combo);
    text(cv, {0, y}, buf, HEAD_SIZE, YELLOW, g.shell.vw);
    // Scratch strings kept between frames, so assign() can reuse their storage instead of
    // allocating on each draw.
    std::string& title = g.draw_scratch.hud_texts.pick_title;
    std::string& name = g.draw_scratch.hud_texts.pick_name;
    std::string& desc = g.draw_scratch.hud_texts.pick_desc;
    std::string& build = g.draw_scratch.hud_texts.pick_build;
    // abs() keeps the index in 0 to 3 even for a negative combo; a combo of 10 picks title 2.
    title.assign(PICK_TITLES[static_cast<std::size_t>(std::abs(g.powers.pick_combo) % 4)]);
    text(cv, {0, y + 48}, title, TITLE_SIZE, WHITE, g.shell.vw);

    int i = 0;
    for (const Boost id : g.powers.picking) {
        const BoostDef& b = boost_row(id);
        // Cards are 150 high on a step of 170, leaving gaps of 20: card 0 starts at y + 90, card 2
        // at y + 430.
        Rect r{48, y + 90 + 170.0f * i, g.shell.vw - 96, 150};
        {
            // The origin moves to the card's centre so it sways about its middle, by at most 0.01
            // radians; adding i puts the cards out of step.
            CanvasFrame f(cv, r.centre(), 0.01f * std::sin(3.0f * g.shell.t + i));
            Rect lr{-r.w / 2, -r.h / 2, r.w, r.h};
            box(cv, lr, CARD, 4.0f, 990 + i);
            Rect in = lr.grown(-6);
            Vec2 edge[4] = {{in.x, in.y}, {in.right(), in.y}, {in.right(), in.bottom()}, {in.x, in.bottom()}};
            cv.polyline(edge, 4, 3.0f, PURPLE, true);
            name.assign(b.name);
            const float name_w = r.w - (g.input.hands == Hands::Keys ? 96 : 48);  // clear of the card's number
            cv.text(name, {lr.x + 24, lr.y + 58}, fit_size(g, name, NAME_SIZE, name_w), YELLOW);
            desc.assign(b.desc);
            text_lines(g, desc, {lr.x + 24, lr.y + 102}, r.w - 48, DESC_SIZE, WHITE, 2);
            // On the keys each card wears the number that takes it.
            if (g.input.hands == Hands::Keys) {
                std::string& key = g.draw_scratch.hud_texts.pick_key;
                // One character, so this numbers cards correctly only up to nine.
                key.assign(1, static_cast<char>('1' + i));
                cv.text(key, {lr.right() - 28, lr.y + 50}, NAME_SIZE, at(WHITE, 0.7f), TextAlign::Right);
            }
        }
        // The hit area is the untilted card in screen coordinates, which is why it uses r and not
        // lr.
        register_hit(g, r, boost_press(id));
        ++i;
    }
    if (!g.powers.boosts.empty()) {
        build.assign("Your build: ");
        for (std::size_t k = 0; k < g.powers.boosts.size(); ++k) {
            if (k) build += ", ";
            build += boost_row(g.powers.boosts[k]).name;
        }
        // i now holds the number of cards, so the line follows the last one: after three it sits
        // at y + 630, 50 below the card's bottom edge.
        text_lines(g, build, {g.shell.vw / 2, y + 90 + 170.0f * i + 30}, g.shell.vw - 96, BUILD_SIZE, ACCENT, 3, true);
    }
}
