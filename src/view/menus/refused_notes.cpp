// The messages of refused buttons, floating up over the menu and fading as they age.
#include <algorithm>

#include "content/palette.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/draw.h"
#include "ports/canvas.h"

namespace {
// The tagline ends at 644; a note 40 high that rises 70 starts this low to stay under it.
constexpr float NOTE_LOWEST = 644.0f + 70.0f + 42.0f + 6.0f;
}  // namespace

void draw_notes(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    for (const Pop& n : g.shell.notes) {
        float f = n.t / n.life;
        // Pops in over a tenth of a second, rises, and fades over its last 40 %.
        float zoom = g.settings.calm_on ? 1.0f : 0.6f + 0.4f * std::min(1.0f, n.t / 0.1f);
        float alpha = std::clamp((1.0f - f) / 0.4f, 0.0f, 1.0f);
        // It rises from below the title's tagline, so it never covers those two lines.
        CanvasFrame fr(cv, {n.p.x, std::max(n.p.y, NOTE_LOWEST) - 70.0f * f}, 0.0f, zoom, zoom);
        // A dark slip behind it, so it reads over the busy title.
        const float size = static_cast<float>(n.size);
        const float w = cv.measure(n.s, size) + 56.0f;
        crude::box(cv, {-w / 2, -size * 1.05f, w, size * 1.5f}, crude::at(INK, 0.85f * alpha), 0.0f, 775);
        cv.text(n.s, {0, 0}, size, crude::at(n.col, alpha), TextAlign::Centre, 9.0f,
                crude::at(INK, alpha));
    }
}
