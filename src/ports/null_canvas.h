/*
 * Answers canvas calls without a screen. Drawing calls do nothing, while those that return
 * something give a fixed or computed result, so code that lays out text still gets numbers.
 */
#pragma once
#include "ports/canvas.h"

// Draws nothing; measures text with a fixed advance. For runs that need no pixels.
class NullCanvas : public Canvas {
public:
    using Canvas::fill_poly;
    using Canvas::polyline;
    bool load_font(const std::string&) override { return true; }
    void push(Vec2, float, float, float) override {}
    void pop() override {}
    void fill_poly(const Vec2*, int, Color) override {}
    void polyline(const Vec2*, int, float, Color, bool) override {}
    void segment(Vec2, Vec2, float, Color) override {}
    void disc(Vec2, float, Color) override {}
    void arc(Vec2, float, float, float, float, Color, int) override {}
    void rect(Rect, Color) override {}
    void text(const std::string&, Vec2, float, Color, TextAlign, float, Color) override {}
    // Nothing is wrapped: the result is one line's height whatever the text, so size 20 with gap
    // 1.5 gives 30.
    float text_wrapped(const std::string&, Vec2, float, float size, Color, TextAlign, float, Color, float gap) override {
        return size * gap;
    }
    // Counts bytes, so "abcd" at size 20 measures 40.
    float measure(const std::string& s, float size) override { return static_cast<float>(s.size()) * size * 0.5f; }
    void texture_region(TextureId, Rect, Rect, Color) override {}
    Vec2 texture_size(TextureId) override { return {}; }
    // The drawing callback is never run.
    TextureId render_offscreen(int, int, const std::function<void(Canvas&)>&) override { return 0; }
};
