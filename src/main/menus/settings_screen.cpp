// The settings screen: one tappable row per setting, the version, the two-tap reset.
#include <algorithm>

#include "content/palette.h"
#include "crude/kit.h"
#include "main/game.h"
#include "main/menus/menus.h"
#include "main/progress/settings_table.h"
#include "main/shell/input.h"
#include "main/view/draw.h"
#include "platform/canvas.h"
#include "platform/device.h"

// Lays out the settings table from the top down, with y carrying the position from row to row and
// on to the version and buttons. Each row reads its flag through the table's member pointer and
// registers its rectangle under the setting's id. An id that the table lacks reads as off.
bool setting_on(const Game& g, const std::string& id) {
    const SettingDef* s = setting_def(id);
    return s && g.settings.*(s->field);
}

void draw_settings(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const float tsize = 96;
    wobbly_word(g, "SETTINGS", (g.shell.vw - cv.measure("SETTINGS", tsize)) * 0.5f, 120, tsize, YELLOW, 6);

    // Kept as a float for the division below: 10 rows on a height of 1480 get (1480 - 400) / 10 =
    // 108 each, within the limits.
    const float rows = static_cast<float>(settings_screen_rows());
    // Short rows when they must be, so BACK stays on a phone's screen.
    const float row_h = std::clamp((g.shell.vh - 400) / rows, 86.0f, 130.0f);
    float y = 160;
    for (const SettingDef& row : SETTINGS) {
        // A setting without a label gets no row and takes up no height.
        if (row.label.empty()) continue;
        const std::string id(row.id);
        const bool on = g.settings.*(row.field);
        const Rect r{40, y, g.shell.vw - 80, row_h - 10};
        crude::box(cv, r, on ? crude::mix(PANEL, 0.45f, ACCENT) : PANEL, 4, 620 + static_cast<int>(y));
        register_hit(g, r, id);
        crude::text(cv, {r.x + 20, r.y + 38}, std::string(row.label), 32, WHITE, -1, 6);
        cv.text(on ? "ON" : "OFF", {r.x + r.w - 20, r.y + 38}, 32, on ? YELLOW : GREY, TextAlign::Right, 6, INK);
        cv.text_wrapped(std::string(row.desc), {r.x + 20, r.y + 68}, r.w - 40, 20, on ? WHITE : GREY, TextAlign::Left,
                        0, INK, 1.1f);
        y += row_h;
    }

    std::string version = g.pf.device ? g.pf.device->version() : std::string();
    // Covers both a missing device and one that reports an empty version.
    if (version.empty()) version = "?";
    crude::text(cv, {0, y + 24}, "Aisle Zindle Skrumble v" + version, 20, GREY, g.shell.vw, 0);

    // The buttons keep to the bottom unless the rows reach too far down: with a height of 1280 and
    // rows ending at 900, max(940, 1080) gives 1080.
    const float by = std::max(y + 40, g.shell.vh - 200);
    std::string again;
    button(g, {48, by, g.shell.vw - 96, 72},
           g.progress.reset_armed ? hands_line(g, RESET_AGAIN, again) : "Reset progress", "reset", false,
           g.progress.reset_armed ? 30 : 32);
    button(g, {48, by + 88, g.shell.vw - 96, 90}, "BACK", "back", true, 50);
}
