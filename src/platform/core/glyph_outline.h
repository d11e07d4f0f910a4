#pragma once
#include <vector>

#include "platform/core/glyph_bitmap.h"

// Grows a glyph's coverage bitmap by an outline r pixels wide, as a stroked glyph under its fill
// looks: every pixel within r of the glyph's edge is inked, with a one-pixel ramp for
// anti-aliasing. An exact distance transform makes it cost a few passes over the bitmap rather
// than a stroker's path work. The buffers are kept between glyphs.
class GlyphOutline {
public:
    // cov is w x h bytes, row after row `stride` apart; out becomes (w + 2p) x (h + 2p) bytes,
    // where p (returned) is r and the pixel its edge fades over.
    int grow(const unsigned char* cov, int w, int h, int stride, int r, std::vector<unsigned char>& out);
    // The same for a glyph's bitmap: out is its outline, placed around it.
    void grow(const GlyphBitmap& fill, int r, GlyphBitmap& out);

private:
    std::vector<int> grid_, col_, hull_;
    std::vector<float> cuts_;
    std::vector<unsigned char> ink_;

    // Squared distances down one column of n samples, in place (Felzenszwalb and Huttenlocher);
    // samples at `far` or more stand for no ink and stay there.
    void column(int* f, int n, int step, int far);
};
