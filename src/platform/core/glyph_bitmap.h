#pragma once
#include <vector>

// A glyph's coverage and where its top-left corner sits from the pen, in pixels of its size.
struct GlyphBitmap {
    std::vector<unsigned char> cov;
    int w = 0, h = 0, ox = 0, oy = 0;
};
