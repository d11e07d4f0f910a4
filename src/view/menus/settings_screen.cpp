// The settings screen: one tappable row per setting, the version, the two-tap reset.
#include <algorithm>

#include "content/palette.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/progress/settings_table.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "ports/device.h"
#include "view/screen_draws.h"

// Shows the settings table as two columns of tappable cards, and answers by id whether one setting
// is lit, with an unknown id reading as off. Both go through setting_lit, so a card and a lookup
// agree. Drawing a card also registers its press, and the version, reset and BACK are placed from
// where the cards end.
bool setting_on(const SettingsState& settings, const std::string& id) {
    const SettingDef* s = setting_def(id);
    return s && setting_lit(settings, *s);
}

void draw_settings(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const float tsize = 96;
    wobbly_word(g, "SETTINGS", (g.shell.vw - cv.measure("SETTINGS", tsize)) * 0.5f, 120, tsize, YELLOW, 6);

    // Two columns, so every row stays a thumb's size and BACK stays on a phone's screen.
    const int rows = (settings_screen_rows() + 1) / 2;
    const float gap = 14, col_w = (g.shell.vw - 80 - gap) / 2;
    // The 400 held back is for the heading and the lower buttons. With 7 rows on a view 1280 high,
    // 880 / 7 gives about 126 a row; the clamp keeps it between 100 and 140.
    const float row_h = std::clamp((g.shell.vh - 400) / static_cast<float>(rows), 100.0f, 140.0f);
    const float top = 150;
    int i = 0;
    for (const SettingDef& row : SETTINGS) {
        // A row without a label is skipped before i advances, so it leaves no hole in the grid.
        if (row.label.empty()) continue;
        const bool on = setting_lit(g.settings, row);
        const Rect r{40 + static_cast<float>(i % 2) * (col_w + gap), top + static_cast<float>(i / 2) * row_h, col_w,
                     row_h - 12};
        ++i;
        crude::box(cv, r, on ? crude::mix(PANEL, 0.45f, ACCENT) : PANEL, 4, 620 + static_cast<int>(r.y + r.x));
        register_hit(g, r, setting_press(row));
        const std::string value = setting_text(g, row);
        crude::text(cv, {r.x + 14, r.y + 34}, std::string(row.label), 26, WHITE, -1, 6);
        cv.text(value, {r.x + r.w - 14, r.y + 34}, 26, on ? YELLOW : GREY, TextAlign::Right, 6, INK);
        cv.text_wrapped(std::string(row.desc), {r.x + 14, r.y + 60}, r.w - 28, 18, on ? WHITE : GREY, TextAlign::Left,
                        0, INK, 1.1f);
    }
    const float y = top + static_cast<float>(rows) * row_h;

    std::string version = g.pf.device ? g.pf.device->version() : std::string();
    if (version.empty()) version = "?";
    crude::text(cv, {0, y + 24}, "Aisle Zindle Skrumble v" + version, 20, GREY, g.shell.vw, 0);

    // BACK ends 192 below this, 24 above the view's bottom edge. When the cards reach too far
    // down, both buttons move down with them rather than cover the version.
    const float by = std::max(y + 40, g.shell.vh - 216);
    std::string again;
    button(g, {48, by, g.shell.vw - 96, 88},
           g.progress.reset_armed ? hands_line(g.input, RESET_AGAIN, again) : "Reset progress", Action::Reset, false,
           g.progress.reset_armed ? 30 : 32);
    button(g, {48, by + 102, g.shell.vw - 96, 90}, "BACK", Action::Back, true, 50);
}

constinit const ScreenDraw SETTINGS_DRAW{.screen = Screen::Settings, .draw = draw_settings};
