// The controls screen: every control with the key it is on; tap one, press its new key.
#include <string>

#include "view/crude/art.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
constexpr float MARGIN = 48.0f;
constexpr float ROW_H = 88.0f;
constexpr float ROW_GAP = 10.0f;
constexpr float KEY_W = 230.0f;
// Both help lines are fixed text that does not read the bindings, so a change to the keys or pad
// buttons they name has to be made here too.
constexpr const char* FIXED_LINE = "Arrows always waddle, Enter says yes, Esc goes back.";
constexpr const char* PAD_LINE = "Gamepad: stick or d-pad waddles, A screams, hold B for Code Brown, Start pauses.";
}  // namespace

void draw_controls_screen(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    wobbly_word(g, "CONTROLS", MARGIN, 130, 84, YELLOW, 9);

    float y = 190.0f;
    // One index serves the CONTROLS table, the Control enum and the binds array, so all three must
    // keep the same order.
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) {
        const ControlDef& c = CONTROLS[i];
        const std::string label(c.label);
        cv.text(label, {MARGIN, y + ROW_H * 0.62f}, 32, WHITE, TextAlign::Left, 5, INK);
        // binding holds a single control, so at most one row waits for a key. That row's button is
        // highlighted, with smaller type for its longer prompt.
        const bool waiting = g.input.binding == static_cast<Control>(i);
        button(g, {g.shell.vw - MARGIN - KEY_W, y, KEY_W, ROW_H},
               waiting ? "press a key..." : std::string(key_name(g.input.binds[i])),
               bind_press(static_cast<Control>(i)), waiting, waiting ? 28 : 36);
        y += ROW_H + ROW_GAP;
    }
    y += 20.0f;
    cv.text_wrapped(FIXED_LINE, {MARGIN, y + 26}, g.shell.vw - 2 * MARGIN, 25, WHITE, TextAlign::Left, 4, INK, 1.15f);
    cv.text_wrapped(PAD_LINE, {MARGIN, y + 66}, g.shell.vw - 2 * MARGIN, 25, SKY, TextAlign::Left, 4, INK, 1.15f);

    // Halves the width after taking out the 12 gap: 306 each in a view 720 wide.
    const float hw = (g.shell.vw - 2 * MARGIN - 12) / 2;
    button(g, {MARGIN, g.shell.vh - 150, hw, 100}, "RESET", Action::ControlsReset, false, 44);
    button(g, {MARGIN + hw + 12, g.shell.vh - 150, hw, 100}, "BACK", Action::ControlsBack, true, 50);
    // Comes last so that notes lie over the rows and buttons.
    draw_notes(g);
}

constinit const ScreenDraw CONTROLS_DRAW{.screen = Screen::Controls, .draw = draw_controls_screen};
