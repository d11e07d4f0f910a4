/*
 * A Canvas whose shape calls grow a bounding box kept in root coordinates, while text and
 * offscreen work leave it untouched. Feed it one drawing, then read extent(); no method resets the
 * box, so a separate measurement needs a fresh object.
 */
#pragma once
#include <vector>

#include "ports/canvas.h"

// Draws nothing; records how far the drawing reaches, strokes and discs included.
class BoundsCanvas : public Canvas {
public:
    using Canvas::fill_poly;
    using Canvas::polyline;

    // Starts inside out so the first point sets all four sides; extent() reads max_x below min_x
    // as nothing drawn and returns 0.
    float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
    // Largest distance of anything drawn from the origin along either axis.
    float extent() const;

    bool load_font(const std::string&) override { return true; }
    void push(Vec2 origin, float angle, float sx, float sy) override;
    void pop() override;
    void fill_poly(const Vec2* pts, int n, Color) override;
    void polyline(const Vec2* pts, int n, float width, Color, bool) override;
    void segment(Vec2 a, Vec2 b, float width, Color) override;
    void disc(Vec2 centre, float r, Color) override;
    void arc(Vec2 centre, float r, float, float, float width, Color, int) override;
    void rect(Rect r, Color) override;
    void text(const std::string&, Vec2, float, Color, TextAlign, float, Color) override {}
    float text_wrapped(const std::string&, Vec2, float, float size, Color, TextAlign, float, Color, float gap) override {
        return size * gap;
    }
    float measure(const std::string&, float) override { return 0.0f; }
    void texture_region(TextureId, Rect, Rect dst, Color) override;
    Vec2 texture_size(TextureId) override { return {}; }
    // The callback is not run, so whatever it would draw goes unmeasured.
    TextureId render_offscreen(int, int, const std::function<void(Canvas&)>&) override { return 0; }

private:
    // Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
    struct Xf {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    std::vector<Xf> stack_{Xf{}};
    void take(Vec2 p, float pad);
};
