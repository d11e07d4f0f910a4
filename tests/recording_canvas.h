#pragma once
// A canvas that remembers what was drawn, for tests that check what a screen shows.
#include <string>
#include <vector>

#include "ports/null_canvas.h"

class RecordingCanvas : public NullCanvas {
public:
    struct Text {
        std::string s;
        Vec2 pos;  // in the frame it was drawn in
        float size;
        Color col;
        float outline = 0.0f;
    };
    struct Poly {
        Rect bounds;
        Color col;
    };
    struct Push {
        Vec2 origin;
        float angle;
    };

    using NullCanvas::fill_poly;
    void fill_poly(const Vec2* p, int n, Color c) override {
        if (n <= 0) return;
        Vec2 lo = p[0], hi = p[0];
        for (int i = 1; i < n; ++i) {
            lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
            hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
        }
        polys.push_back({{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, c});
    }
    void push(Vec2 o, float a, float, float) override { pushes.push_back({o, a}); }
    void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign, float outline, Color) override {
        texts.push_back({s, pos, size, fill, outline});
    }
    float text_wrapped(const std::string& s, Vec2 pos, float, float size, Color fill, TextAlign, float, Color,
                       float gap) override {
        texts.push_back({s, pos, size, fill});
        return size * gap;
    }
    // Every glyph two thirds of the size wide, so widths come out exact.
    float measure(const std::string& s, float size) override {
        return static_cast<float>(s.size()) * size * 2.0f / 3.0f;
    }

    void clear() {
        texts.clear();
        polys.clear();
        pushes.clear();
    }
    const Text* find(const std::string& s) const {
        for (const Text& t : texts)
            if (t.s == s) return &t;
        return nullptr;
    }

    std::vector<Text> texts;
    std::vector<Poly> polys;
    std::vector<Push> pushes;
};
