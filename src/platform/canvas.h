#pragma once
#include <functional>
#include <string>

#include "base/color.h"
#include "base/rect.h"
#include "base/vec2.h"

enum class TextAlign { Left, Centre, Right };

// Opaque texture handle owned by the canvas; 0 is none.
using TextureId = int;

// The narrow drawing interface every screen and piece of art goes through.
// Coordinates are canvas units (720 wide portrait), transformed by the current transform.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Loads the one TrueType font every text is drawn in; false when it cannot be read.
    virtual bool load_font(const std::string& path) = 0;

    // Per-draw transform: translate to origin, rotate by angle, scale by (sx, sy); sx < 0 mirrors.
    virtual void push(Vec2 origin, float angle = 0.0f, float sx = 1.0f, float sy = 1.0f) = 0;
    virtual void pop() = 0;

    virtual void fill_poly(const Vec2* pts, int n, Color c) = 0;
    virtual void polyline(const Vec2* pts, int n, float width, Color c, bool closed) = 0;
    virtual void segment(Vec2 a, Vec2 b, float width, Color c) = 0;
    virtual void disc(Vec2 centre, float r, Color c) = 0;
    virtual void arc(Vec2 centre, float r, float a0, float a1, float width, Color c) = 0;
    virtual void rect(Rect r, Color c) = 0;

    // Single line, `pos` is the baseline point selected by align. outline <= 0 draws no outline.
    virtual void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign align = TextAlign::Left,
                      float outline = 0.0f, Color ink = {}) = 0;
    // Wrapped within width, lines advancing by size * line_gap; returns the height used.
    virtual float text_wrapped(const std::string& s, Vec2 pos, float width, float size, Color fill,
                               TextAlign align = TextAlign::Left, float outline = 0.0f, Color ink = {},
                               float line_gap = 1.2f) = 0;
    virtual float measure(const std::string& s, float size) = 0;

    virtual void texture_region(TextureId tex, Rect src, Rect dst, Color tint = {1, 1, 1, 1}) = 0;
    // Renders `paint` once into a transparent w x h target and returns it as a texture (0 on failure).
    virtual TextureId render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) = 0;
};
