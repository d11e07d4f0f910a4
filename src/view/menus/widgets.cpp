// The widgets every menu is built from: the chunky button, the bobbing heading and the focus ring.
#include <cmath>
#include <string>

#include "view/crude/art.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"

namespace {
constexpr float PRESS_INSET = 5.0f;
constexpr float SHADOW_DROP = 8.0f;
constexpr float HEADING_MARGIN = 40.0f;
constexpr float LETTER_OUTLINE = 14.0f;
constexpr float RING_GAP = 6.0f, RING_WIDTH = 5.0f;

// Length of the UTF-8 sequence that starts with byte c.
std::size_t glyph_len(unsigned char c) {
    if (c >= 0xf0) return 4;
    if (c >= 0xe0) return 3;
    if (c >= 0xc0) return 2;
    return 1;
}

// The font has no star glyph, so a caption's star is drawn as art in line with the words.
void caption(Canvas& cv, Rect rr, const std::string& label, float size) {
    static const std::string STAR = "\u2605";
    const float base = rr.centre().y + 0.36f * size;
    const std::size_t at = label.find(STAR);
    if (at == std::string::npos) {
        crude::text(cv, {rr.x, base}, label, size, WHITE, rr.w);
        return;
    }
    const std::string a = label.substr(0, at);
    const std::string b = label.substr(at + STAR.size());
    const float r = 0.36f * size;
    // Room for the glyph outlines on both sides of the star.
    const float sw = 2 * r + 12;
    const float wa = cv.measure(a, size);
    const float x = rr.centre().x - (wa + sw + cv.measure(b, size)) / 2;
    crude::text(cv, {x, base}, a, size, WHITE);
    crude::star(cv, {x + wa + 9 + r, base - 0.36f * size}, r, YELLOW, 742);
    crude::text(cv, {x + wa + sw, base}, b, size, WHITE);
}
}  // namespace

void draw_button(Game& g, Rect r, const std::string& label, bool primary, float size, bool pressed) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    Rect rr = pressed ? r.grown(-PRESS_INSET) : r;
    crude::box(cv, {rr.x, rr.y + SHADOW_DROP, rr.w, rr.h}, INK, 0.0f, 740);
    // Salted by height, so a column of buttons does not wobble in step.
    crude::box(cv, rr, primary ? ACCENT : PANEL, 4.0f, 741 + static_cast<int>(r.y));
    caption(cv, rr, label, size);
}

float wobbly_word(Game& g, const std::string& word, float x, float y, float size, Color col, int salt) {
    if (!g.pf.canvas) return x;
    Canvas& cv = *g.pf.canvas;
    float full = cv.measure(word, size);
    if (full > g.shell.vw - 2 * HEADING_MARGIN && full > 0.0f)
        size = static_cast<float>(static_cast<int>(size * (g.shell.vw - 2 * HEADING_MARGIN) / full));
    const float s = static_cast<float>(salt);
    // Every outline goes down before any fill: a letter's outline drawn after its neighbour's fill
    // bites into it (an O reads as a C).
    float cx = x;
    for (int pass = 0; pass < 2; ++pass) {
        cx = x;
        int i = 0;
        for (std::size_t k = 0; k < word.size(); ++i) {
            std::size_t n = glyph_len(static_cast<unsigned char>(word[k]));
            std::string letter = word.substr(k, n);
            k += n;
            float w = cv.measure(letter, size);
            float fi = static_cast<float>(i);
            float bob = g.settings.calm_on ? 0.0f : std::sin(3 * g.shell.t + 0.8f * fi + s) * 0.05f * size;
            float ang = g.settings.calm_on ? 0.0f : 0.08f * std::sin(2 * g.shell.t + 1.3f * fi + s);
            {
                CanvasFrame f(cv, {cx + w / 2, y + bob}, ang);
                if (pass == 0)
                    cv.text(letter, {-w / 2, 0}, size, Color{0, 0, 0, 0}, TextAlign::Left, LETTER_OUTLINE, INK);
                else
                    cv.text(letter, {-w / 2, 0}, size, col);
            }
            cx += w;
        }
    }
    return cx;
}

void button(Game& g, Rect r, const std::string& label, Press press, bool primary, float size) {
    // The full rectangle counts even while the button is drawn pressed in.
    register_hit(g, r, press);
    draw_button(g, r, label, primary, size, g.input.btn_down == g.input.btns.back().id);
}

void draw_focus(Game& g) {
    // The keys answer a boost offer through the ring, so it shows for them there before any key.
    const bool keys_on_offer =
        g.shell.screen == Screen::Play && !g.powers.picking.empty() && g.input.hands == Hands::Keys;
    if (!(g.input.focus_shown || keys_on_offer) || pad_steers(g) || !g.pf.canvas) return;
    const ButtonHit* h = focused(g);
    if (!h) return;
    const Rect r = h->r.grown(RING_GAP);
    const Vec2 q[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    g.pf.canvas->polyline(q, 4, RING_WIDTH + 4.0f, INK, true);
    g.pf.canvas->polyline(q, 4, RING_WIDTH, YELLOW, true);
}
