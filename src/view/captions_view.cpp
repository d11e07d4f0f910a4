// Sound captions on screen: each word slams in at its source and fades as its sound stops
// mattering; a source out of view puts its word at that edge with an arrow, as Mum's marker does.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/captions.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr float CAPTION_OUTLINE = 8.0f, BIG_CAPTION = 1.25f;
// Above its source's feet, and how far inside the view's sides a word is kept.
constexpr float CAPTION_RISE = 70.0f, SIDE_ROOM = 12.0f;
// Off-screen words sit this far from the edge their source is past.
constexpr float EDGE_TOP = 70.0f, EDGE_BOTTOM = 230.0f;
constexpr float POP_IN = 0.12f, FADE = 0.25f;

bool mum_word(const Caption& c) { return c.def->kind == SoundKind::Mum; }
}  // namespace

float caption_scale(const SettingsState& settings, const Caption& c) {
    // Slams in past full size, then settles.
    if (settings.calm_on) return 1.0f;
    if (c.t < POP_IN) return 0.5f + 0.7f * c.t / POP_IN;
    if (c.t < 2 * POP_IN) return 1.2f - 0.2f * (c.t - POP_IN) / POP_IN;
    return 1.0f;
}

float caption_px(const SettingsState& settings, const Caption& c) {
    const float size = caption_size(c.def->loud);
    return settings.big_text ? std::floor(size * BIG_CAPTION) : size;
}

bool caption_spot(const Game& g, const Caption& c, float w, Vec2& at_p, int& edge) {
    const float size = caption_px(g.settings, c);
    Vec2 sp = c.p + Vec2{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y - CAPTION_RISE};
    edge = sp.y - size < HUD_H ? -1 : (sp.y > g.shell.vh ? 1 : 0);
    const float half = w / 2 + SIDE_ROOM;
    at_p = {std::clamp(sp.x, half, std::max(half, g.shell.vw - half)), sp.y};
    if (edge == 0) return false;
    Vec2 marker;
    bool above = false;
    if (mum_word(c) && mum_marker_spot(g, marker, above)) {
        // Beside her marker, on the side with room.
        const float side = marker.x < g.shell.vw / 2 ? 1.0f : -1.0f;
        at_p = {std::clamp(marker.x + side * (half + 40), half, std::max(half, g.shell.vw - half)),
                marker.y + size / 3};
        return true;
    }
    at_p.y = edge < 0 ? HUD_H + 34.0f * static_cast<float>(g.score.goals.size()) + EDGE_TOP : g.shell.vh - EDGE_BOTTOM;
    return true;
}

void draw_captions(Game& g) {
    if (g.score.captions.empty() || !g.pf.canvas) return;
    for (const Caption& c : g.score.captions) draw_caption(g, c);
}

void draw_caption(Game& g, const Caption& c) {
    Canvas& cv = *g.pf.canvas;
    const std::string& word = c.def->words[static_cast<std::size_t>(c.word)];
    const float size = caption_px(g.settings, c);
    const float a = std::clamp((c.life - c.t) / FADE, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const OverlayPlan& plan = g.draw_scratch.overlay_plan;
    const std::size_t i = static_cast<std::size_t>(&c - g.score.captions.data());
    const OverlayPlace place = plan.valid && i < plan.captions.size() ? plan.captions[i] : OverlayPlace{};
    if (place.scale <= 0.0f) return;
    const float sc = caption_scale(g.settings, c) * place.scale;
    const float w = cv.measure(word, size);
    Vec2 p;
    int edge = 0;
    const Color col = caption_colour(c.def->kind);
    const bool off_view = caption_spot(g, c, w, p, edge);
    const Vec2 spot = p;
    p += place.move;
    if (off_view) {
        // The arrow points past the edge, over where the sound is.
        Vec2 a0, a1, a2;
        caption_arrow(g, c, spot, edge, a0, a1, a2);
        for (Vec2* q : {&a0, &a1, &a2}) *q += place.move;
        // Shrunk by the plan, the arrow shrinks with the word toward it.
        for (Vec2* q : {&a0, &a1, &a2}) *q = p + (*q - p) * place.scale;
        crude::tri(cv, a0, a1, a2, at(col, a), 3.0f, 760 + c.word);
    }
    const float tilt = c.word % 2 == 0 ? -0.09f : 0.07f;
    CanvasFrame f(cv, p, g.settings.calm_on ? 0.0f : tilt, sc, sc);
    cv.text(word, {0, 0}, size, at(col, a), TextAlign::Centre, CAPTION_OUTLINE, at(INK, a));
}

void caption_arrow(const Game& g, const Caption& c, Vec2 p, int edge, Vec2& tip, Vec2& left, Vec2& right) {
    const float size = caption_px(g.settings, c);
    const float ax = std::clamp(c.p.x + (g.shell.vw - WORLD_W) / 2, 24.0f, g.shell.vw - 24.0f);
    const float ay = edge < 0 ? p.y - size - 6 : p.y + 14;
    tip = {ax, ay + 22 * static_cast<float>(edge)};
    left = {ax - 12, ay};
    right = {ax + 12, ay};
}

bool prepare_caption_text(Game& g) {
    if (!g.settings.captions_on || !g.pf.canvas) return true;
    static std::string chars;
    for (const CaptionDef& d : CAPTIONS) {
        chars.clear();
        for (const std::string& w : d.words) chars += w;
        const float size = caption_size(d.loud);
        if (!g.pf.canvas->prepare_text(chars, g.settings.big_text ? std::floor(size * BIG_CAPTION) : size,
                                       CAPTION_OUTLINE, true))
            return false;
    }
    return true;
}
