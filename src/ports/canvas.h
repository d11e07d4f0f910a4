#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "base/vec2.h"

enum class TextAlign { Left, Centre, Right };

// Opaque texture handle owned by the canvas; 0 is none.
using TextureId = int;

// The narrow drawing interface every screen and piece of art goes through.
// Coordinates are view units, mapped through the current draw transform. Everything is
// anti-aliased; angles are radians and turn clockwise on the y-down view.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Loads the one TrueType font every text is drawn in; false when it cannot be read.
    virtual bool load_font(const std::string& path) = 0;

    // Draw transform. push composes onto the current one: a point p is drawn at
    // origin + R(angle) * (sx * p.x, sy * p.y) in the enclosing frame; sx < 0 mirrors.
    // Every push needs its pop.
    virtual void push(Vec2 origin, float angle = 0.0f, float sx = 1.0f, float sy = 1.0f) = 0;
    virtual void pop() = 0;

    // Any simple or mildly self-crossing outline, either winding.
    virtual void fill_poly(const Vec2* pts, int n, Color c) = 0;
    // A fill whose edge an opaque outline `outline` units wide is drawn over next, so the canvas
    // may leave out the fill's own anti-aliased edge.
    virtual void fill_under_outline(const Vec2* pts, int n, Color c, float outline) {
        (void)outline;
        fill_poly(pts, n, c);
    }
    // Mitred joins; open ends are round.
    virtual void polyline(const Vec2* pts, int n, float width, Color c, bool closed) = 0;
    // Round-ended.
    virtual void segment(Vec2 a, Vec2 b, float width, Color c) = 0;
    virtual void disc(Vec2 centre, float r, Color c) = 0;
    // Stroke from angle a0 to a1 with flat ends; a full turn or more draws a closed circle.
    // segments 0 picks a count from the size.
    virtual void arc(Vec2 centre, float r, float a0, float a1, float width, Color c, int segments = 0) = 0;
    virtual void rect(Rect r, Color c) = 0;

    // One line; pos is the baseline point that align refers to (left end, middle or right end).
    // outline > 0 first strokes the glyphs with ink that many units wide.
    virtual void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign align = TextAlign::Left,
                      float outline = 0.0f, Color ink = {}) = 0;
    // Wrapped at spaces to fit width (a '\n' always breaks); pos.x is the left edge of the block and
    // pos.y the first baseline; lines advance by size * line_gap. Returns the height used.
    virtual float text_wrapped(const std::string& s, Vec2 pos, float width, float size, Color fill,
                               TextAlign align = TextAlign::Left, float outline = 0.0f, Color ink = {},
                               float line_gap = 1.2f) = 0;
    // Advance width of s at that size, in units, without outline.
    virtual float measure(const std::string& s, float size) = 0;
    // Gets the glyphs of chars ready to draw at that size and outline (and, for text that pops in,
    // at the smaller sizes it passes through), a few glyphs a frame; true once all are. Draws nothing.
    virtual bool prepare_text(const std::string& chars, float size, float outline = 0.0f, bool pops_in = false) {
        (void)chars, (void)size, (void)outline, (void)pops_in;
        return true;
    }

    // Copies src (texture pixels) onto dst (units, under the transform), multiplied by tint.
    virtual void texture_region(TextureId tex, Rect src, Rect dst, Color tint = {1, 1, 1, 1}) = 0;
    // Pixel size of a texture; (0, 0) for none.
    virtual Vec2 texture_size(TextureId tex) = 0;
    // Paints once into a transparent w x h target (one unit per pixel, identity transform), reads it
    // back and returns it as a texture; 0 when the platform has no offscreen targets.
    virtual TextureId render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) = 0;
    // Paints once into a w x h target cleared to transparent black and reads its pixels back as
    // RGBA rows, top row first (colours as blended, so premultiplied where alpha < 1); false when
    // the platform has no offscreen targets.
    virtual bool read_offscreen(int w, int h, const std::function<void(Canvas&)>& paint, std::vector<unsigned char>& rgba) {
        (void)w, (void)h, (void)paint;
        rgba.clear();
        return false;
    }

    void fill_poly(const std::vector<Vec2>& p, Color c) { fill_poly(p.data(), static_cast<int>(p.size()), c); }
    void polyline(const std::vector<Vec2>& p, float width, Color c, bool closed) {
        polyline(p.data(), static_cast<int>(p.size()), width, c, closed);
    }
};

// Scoped push/pop.
class CanvasFrame {
public:
    CanvasFrame(Canvas& c, Vec2 origin, float angle = 0.0f, float sx = 1.0f, float sy = 1.0f) : c_(c) {
        c_.push(origin, angle, sx, sy);
    }
    ~CanvasFrame() { c_.pop(); }
    CanvasFrame(const CanvasFrame&) = delete;
    CanvasFrame& operator=(const CanvasFrame&) = delete;

private:
    Canvas& c_;
};
