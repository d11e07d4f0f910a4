#include "platform/core/glyph_outline.h"

#include <algorithm>
#include <cmath>

void GlyphOutline::column(int* f, int n, int step, int far) {
    col_.resize(static_cast<size_t>(n));
    hull_.resize(static_cast<size_t>(n));
    cuts_.resize(static_cast<size_t>(n) + 1);
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        const int v = f[i * step];
        col_[static_cast<size_t>(i)] = v;
        if (v < far) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return;
    // The lower envelope of the parabolas rooted at each inked sample.
    int k = 0;
    hull_[0] = first;
    cuts_[0] = -1e20f;
    cuts_[1] = 1e20f;
    for (int q = first + 1; q <= last; ++q) {
        const int fq = col_[static_cast<size_t>(q)];
        if (fq >= far) continue;
        auto cut = [&](int p) {
            return static_cast<float>((fq + q * q) - (col_[static_cast<size_t>(p)] + p * p)) / static_cast<float>(2 * (q - p));
        };
        float s = cut(hull_[static_cast<size_t>(k)]);
        while (s <= cuts_[static_cast<size_t>(k)]) s = cut(hull_[static_cast<size_t>(--k)]);
        ++k;
        hull_[static_cast<size_t>(k)] = q;
        cuts_[static_cast<size_t>(k)] = s;
        cuts_[static_cast<size_t>(k) + 1] = 1e20f;
    }
    // Samples further than reach from every inked one stay at `far`.
    const int reach = static_cast<int>(std::lround(std::sqrt(static_cast<float>(far))));
    k = 0;
    for (int q = std::max(first - reach, 0); q < std::min(last + reach, n); ++q) {
        while (cuts_[static_cast<size_t>(k) + 1] < static_cast<float>(q)) ++k;
        const int p = hull_[static_cast<size_t>(k)];
        f[q * step] = std::min((q - p) * (q - p) + col_[static_cast<size_t>(p)], far);
    }
}

int GlyphOutline::grow(const unsigned char* cov, int w, int h, int stride, int r, std::vector<unsigned char>& out) {
    const int pad = r + 1;
    const int ow = w + 2 * pad, oh = h + 2 * pad;
    // A body pixel's centre lies about half a pixel inside the edge, so the ink reaches r + 1
    // from it, fading over the last pixel: squared distances of pad² or more ink nothing, and
    // every distance is a whole number, so one table gives each its ink.
    const int far = pad * pad;
    ink_.resize(static_cast<size_t>(far));
    for (int d = 0; d < far; ++d) {
        const float a = std::clamp(static_cast<float>(pad) - std::sqrt(static_cast<float>(d)), 0.0f, 1.0f);
        ink_[static_cast<size_t>(d)] = static_cast<unsigned char>(std::lround(a * 255.0f));
    }
    out.assign(static_cast<size_t>(ow) * static_cast<size_t>(oh), 0);
    grid_.assign(out.size(), far);
    auto at = [ow](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(ow) + static_cast<size_t>(x); };
    // Along each of the glyph's rows: the squared distance to the nearest pixel at least half
    // covered (the body, which the outline is measured from), in two sweeps, one each way.
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = cov + y * stride;
        std::copy(src, src + w, &out[at(pad, y + pad)]);
        int* g = &grid_[at(0, y + pad)];
        int last = -far;
        for (int x = 0; x < ow; ++x) {
            if (x >= pad && x < pad + w && src[x - pad] >= 128) last = x;
            if (x - last < pad) g[x] = (x - last) * (x - last);
        }
        last = ow + far;
        for (int x = ow - 1; x >= 0; --x) {
            if (x >= pad && x < pad + w && src[x - pad] >= 128) last = x;
            if (last - x < pad) g[x] = std::min(g[x], (last - x) * (last - x));
        }
    }
    for (int x = 0; x < ow; ++x) column(&grid_[at(x, 0)], oh, ow, far);
    for (size_t i = 0; i < out.size(); ++i)
        if (grid_[i] < far) out[i] = std::max(out[i], ink_[static_cast<size_t>(grid_[i])]);
    return pad;
}

void GlyphOutline::grow(const GlyphBitmap& fill, int r, GlyphBitmap& out) {
    const int pad = grow(fill.cov.data(), fill.w, fill.h, fill.w, r, out.cov);
    out.w = fill.w + 2 * pad;
    out.h = fill.h + 2 * pad;
    out.ox = fill.ox - pad;
    out.oy = fill.oy - pad;
}
