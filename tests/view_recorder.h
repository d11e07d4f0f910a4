/*
 * Records texts, texture copies, polygons and line segments in drawing order, each kind in its own
 * list, so a test can draw and then inspect the lists. Positions are kept as passed in, before any
 * transform set by push. Lists grow until clear is called, so clear between pictures.
 */
#pragma once
// A canvas that keeps what was drawn, for tests that check the picture's content.
#include <string>
#include <vector>

#include "ports/null_canvas.h"

// Overriding one fill_poly would hide the base's other overloads, which the using line brings
// back.
struct ViewRecorder : NullCanvas {
    using NullCanvas::fill_poly;
    struct Text {
        std::string s;
        Vec2 pos;
        float size;
        Color col;
    };
    struct Copy {
        Rect src, dst;
    };
    struct Seg {
        Vec2 a, b;
        float width;
        Color col;
    };
    std::vector<Text> texts;
    std::vector<Copy> copies;
    struct Poly {
        std::vector<Vec2> pts;
        Color col;
    };
    std::vector<Poly> polys;
    std::vector<Seg> segs;

    void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign, float, Color) override {
        texts.push_back({s, pos, size, fill});
    }
    float text_wrapped(const std::string& s, Vec2 pos, float w, float size, Color fill, TextAlign a, float o,
                       Color ink, float gap) override {
        // Kept as one whole string, so a search does not depend on line breaks; the base still
        // supplies the return value.
        texts.push_back({s, pos, size, fill});
        return NullCanvas::text_wrapped(s, pos, w, size, fill, a, o, ink, gap);
    }
    void texture_region(TextureId, Rect src, Rect dst, Color) override { copies.push_back({src, dst}); }
    void fill_poly(const Vec2* p, int n, Color c) override { polys.push_back({{p, p + n}, c}); }
    void segment(Vec2 a, Vec2 b, float width, Color c) override { segs.push_back({a, b, width, c}); }

    void clear() {
        texts.clear();
        copies.clear();
        polys.clear();
        segs.clear();
    }
    // The first text drawn that contains s, or nullptr.
    const Text* find(const std::string& s) const {
        // The pointer refers into texts and goes stale once more text is drawn or clear is called.
        for (const Text& t : texts)
            if (t.s.find(s) != std::string::npos) return &t;
        return nullptr;
    }
};
