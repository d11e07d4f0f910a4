// The settings screen: one tappable row per setting, the version, the two-tap reset.
#include <algorithm>

#include "content/palette.h"
#include "crude/kit.h"
#include "main/game.h"
#include "main/progress/settings_table.h"
#include "platform/canvas.h"
#include "platform/device.h"

bool Game::setting_on(const std::string& id) const {
    const SettingDef* s = setting_def(id);
    return s && this->*(s->field);
}

void Game::draw_settings() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, BG);
    const float tsize = 96;
    wobbly_word("SETTINGS", (vw - cv.measure("SETTINGS", tsize)) * 0.5f, 120, tsize, YELLOW, 6);

    const float rows = static_cast<float>(settings_screen_rows());
    // Short rows when they must be, so BACK stays on a phone's screen.
    const float row_h = std::clamp((vh - 400) / rows, 86.0f, 130.0f);
    float y = 160;
    for (const SettingDef& row : SETTINGS) {
        if (row.label.empty()) continue;
        const std::string id(row.id);
        const bool on = this->*(row.field);
        const Rect r{40, y, vw - 80, row_h - 10};
        crude::box(cv, r, on ? crude::mix(PANEL, 0.45f, ACCENT) : PANEL, 4, 620 + static_cast<int>(y));
        register_hit(r, id);
        crude::text(cv, {r.x + 20, r.y + 38}, std::string(row.label), 32, WHITE, -1, 6);
        cv.text(on ? "ON" : "OFF", {r.x + r.w - 20, r.y + 38}, 32, on ? YELLOW : GREY, TextAlign::Right, 6, INK);
        cv.text_wrapped(std::string(row.desc), {r.x + 20, r.y + 68}, r.w - 40, 20, on ? WHITE : GREY, TextAlign::Left,
                        0, INK, 1.1f);
        y += row_h;
    }

    std::string version = pf.device ? pf.device->version() : std::string();
    if (version.empty()) version = "?";
    crude::text(cv, {0, y + 24}, "Aisle Zindle Skrumble v" + version, 20, GREY, vw, 0);

    const float by = std::max(y + 40, vh - 200);
    std::string again;
    button({48, by, vw - 96, 72}, reset_armed ? hands_line(RESET_AGAIN, again) : "Reset progress", "reset", false,
           reset_armed ? 30 : 32);
    button({48, by + 88, vw - 96, 90}, "BACK", "back", true, 50);
}
