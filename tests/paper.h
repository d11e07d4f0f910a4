#pragma once
// Drawing fixtures: a small software screen to compare pixels on, and a canvas that
// records what the kit hands it.
#include <functional>
#include <vector>

#include "base/boil.h"
#include "ports/canvas.h"
#include "platform/headless/soft_screen.h"
#include "ports/null_canvas.h"
#include "platform/sdl/sdl_canvas.h"

#ifndef SKRUMBLE_FONT_PATH
#define SKRUMBLE_FONT_PATH "fonts/PatrickHand-Regular.ttf"
#endif

// Draws one frame on a fresh light-grey screen with boil set, then puts boil back.
struct Paper {
    SoftScreen screen;
    explicit Paper(int w = 160, int h = 160) : screen(w, h) { screen.canvas().load_font(SKRUMBLE_FONT_PATH); }
    Paper& draw(int boil, const std::function<void(Canvas&)>& fn) {
        int saved = crude::boil;
        crude::boil = boil;
        screen.begin_frame();
        screen.canvas().rect({0, 0, 2000, 2000}, {0.8f, 0.8f, 0.8f, 1});
        fn(screen.canvas());
        screen.end_frame();
        crude::boil = saved;
        return *this;
    }
    uint32_t at(int x, int y) const { return screen.pixel(x, y) & 0xffffff; }
};

constexpr uint32_t PAPER_GREY = 0xcccccc;

// Keeps the point lists and discs the kit draws.
struct StrokeRecorder : NullCanvas {
    using NullCanvas::fill_poly;
    using NullCanvas::polyline;
    std::vector<std::vector<Vec2>> fills, lines;
    struct Disc { Vec2 c; float r; };
    std::vector<Disc> discs;
    struct Text { std::string s; Vec2 pos; TextAlign align; float outline; };
    std::vector<Text> texts;
    void fill_poly(const Vec2* p, int n, Color) override { fills.emplace_back(p, p + n); }
    void polyline(const Vec2* p, int n, float, Color, bool) override { lines.emplace_back(p, p + n); }
    void disc(Vec2 c, float r, Color) override { discs.push_back({c, r}); }
    void text(const std::string& s, Vec2 pos, float, Color, TextAlign a, float o, Color) override {
        texts.push_back({s, pos, a, o});
    }
};
