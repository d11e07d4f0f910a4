/*
 * Thickens a glyph's coverage bitmap by r pixels by way of a squared distance transform. grow
 * seeds grid_ with 0 at body pixels and FAR elsewhere, then runs line over the rows and after that
 * over the columns, which leaves in each cell the squared distance to the nearest body pixel. That
 * distance is then turned into coverage. The member buffers are scratch space reused from call to
 * call, so calls on one object must not overlap.
 */
#include "platform/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float FAR = 1e20f;
}

// Replaces sample q by the minimum over p of (q - p)^2 + f[p], in time linear in n. The samples
// lie step floats apart, so one routine serves rows and columns; n must be at least 1. FAR, 0,
// FAR, FAR becomes 1, 0, 1, 4.
void GlyphOutline::line(float* f, int n, int step) {
    col_.resize(static_cast<size_t>(n));
    dist_.resize(static_cast<size_t>(n));
    hull_.resize(static_cast<size_t>(n));
    cuts_.resize(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) col_[static_cast<size_t>(i)] = f[i * step];
    // The lower envelope of the parabolas rooted at each sample.
    int k = 0;
    hull_[0] = 0;
    cuts_[0] = -FAR;
    cuts_[1] = FAR;
    for (int q = 1; q < n; ++q) {
        const float fq = col_[static_cast<size_t>(q)];
        if (fq >= FAR) continue;
        float s = 0.0f;
        while (true) {
            const int p = hull_[static_cast<size_t>(k)];
            const float fp = col_[static_cast<size_t>(p)];
            // Where the parabolas of p and q cross: equal samples at 0 and 4 meet at 2. A crossing
            // at or left of the cut where p's stretch begins means p is nowhere lowest, so it is
            // popped.
            s = fp >= FAR ? -FAR
                          : ((fq + static_cast<float>(q * q)) - (fp + static_cast<float>(p * p))) /
                                (2.0f * static_cast<float>(q - p));
            if (s > cuts_[static_cast<size_t>(k)] || k == 0) break;
            --k;
        }
        // Only slot 0 can hold a FAR sample, because later ones are skipped above; q then takes
        // its place.
        if (col_[static_cast<size_t>(hull_[static_cast<size_t>(k)])] >= FAR) s = -FAR;
        else ++k;
        hull_[static_cast<size_t>(k)] = q;
        cuts_[static_cast<size_t>(k)] = k == 0 ? -FAR : s;
        cuts_[static_cast<size_t>(k) + 1] = FAR;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (cuts_[static_cast<size_t>(k) + 1] < static_cast<float>(q)) ++k;
        const int p = hull_[static_cast<size_t>(k)];
        const float fp = col_[static_cast<size_t>(p)];
        dist_[static_cast<size_t>(q)] = fp >= FAR ? FAR : static_cast<float>((q - p) * (q - p)) + fp;
    }
    for (int i = 0; i < n; ++i) f[i * step] = dist_[static_cast<size_t>(i)];
}

int GlyphOutline::grow(const unsigned char* cov, int w, int h, int stride, int r, std::vector<unsigned char>& out) {
    // The pixel beyond r holds the end of the fade. The caller needs the returned pad to shift the
    // larger bitmap back over the glyph.
    const int pad = r + 1;
    const int ow = w + 2 * pad, oh = h + 2 * pad;
    out.assign(static_cast<size_t>(ow) * static_cast<size_t>(oh), 0);
    grid_.assign(out.size(), FAR);
    auto at = [ow](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(ow) + static_cast<size_t>(x); };
    // Pixels at least half covered are the glyph's body; the outline is measured from them.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char c = cov[y * stride + x];
            out[at(x + pad, y + pad)] = c;
            if (c >= 128) grid_[at(x + pad, y + pad)] = 0.0f;
        }
    for (int y = 0; y < oh; ++y) line(&grid_[at(0, y)], ow, 1);
    for (int x = 0; x < ow; ++x) line(&grid_[at(x, 0)], oh, ow);
    // A body pixel's centre lies about half a pixel inside the edge, so the ink reaches r + 1
    // from it, fading over the last pixel.
    const float reach = static_cast<float>(r) + 1.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        // Without any body pixel the whole grid stays FAR, and the copied coverage is the result.
        if (grid_[i] >= FAR) continue;
        // For r = 2 a squared distance of 4 gives full ink, 5 gives 3 - 2.236 = 0.764 or 195, and
        // 9 gives none.
        const float a = std::clamp(reach - std::sqrt(grid_[i]), 0.0f, 1.0f);
        out[i] = std::max(out[i], static_cast<unsigned char>(std::lround(a * 255.0f)));
    }
    return pad;
}
