#include "platform/core/glyph_halving.h"

#include <cstddef>

void halve(const GlyphBitmap& in, GlyphBitmap& out) {
    // An odd corner offset gets a blank column or row in front, so every block starts on an
    // even pixel and the halved offset is exact.
    const int pad_x = in.ox & 1, pad_y = in.oy & 1;
    out.ox = (in.ox - pad_x) / 2;
    out.oy = (in.oy - pad_y) / 2;
    out.w = (in.w + pad_x + 1) / 2;
    out.h = (in.h + pad_y + 1) / 2;
    out.cov.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), 0);
    auto at = [&in](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= in.w || y >= in.h) return 0;
        return in.cov[static_cast<size_t>(y) * static_cast<size_t>(in.w) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < out.h; ++y) {
        const int sy = 2 * y - pad_y;
        for (int x = 0; x < out.w; ++x) {
            const int sx = 2 * x - pad_x;
            const int sum = at(sx, sy) + at(sx + 1, sy) + at(sx, sy + 1) + at(sx + 1, sy + 1);
            out.cov[static_cast<size_t>(y) * static_cast<size_t>(out.w) + static_cast<size_t>(x)] =
                static_cast<unsigned char>((sum + 2) / 4);
        }
    }
}
