/*
 * Renders font glyphs on demand and keeps them in texture pages. A lookup tries the cached glyphs
 * first; on a miss the glyph is rasterised into fill_, grown into line_ when an outline is asked,
 * and handed to pages_, which calls back here for textures and uploads. Advances take a separate
 * path with their own caches, so text can be measured without rendering. Without a loaded font no
 * glyph is rendered, and loading another one drops what was cached for the last.
 */
#include "platform/web/stb_glyphs.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "platform/web/make_gl_texture.h"

StbGlyphs::StbGlyphs() { pages_.open(); }

StbGlyphs::~StbGlyphs() {
    for (unsigned t : textures_) glDeleteTextures(1, &t);
    if (spare_) glDeleteTextures(1, &spare_);
}

bool StbGlyphs::load(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> bytes;
    unsigned char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    auto info = std::make_unique<stbtt_fontinfo>();
    // The empty test comes first because the other calls read the font header. A failure here
    // returns before any member changes, so the font loaded earlier stays in use.
    if (bytes.empty() || !stbtt_InitFont(info.get(), bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return false;
    data_ = std::move(bytes);
    // stbtt keeps pointers into the bytes, which moved with the vector's buffer untouched.
    info->data = data_.data();
    font_ = std::move(info);
    advances_.clear();
    ascii_advances_.clear();
    pages_.reset();
    return true;
}

// Needs a loaded font: measure_advance and get both test font_ before they lead here.
float StbGlyphs::scale(int px) const { return stbtt_ScaleForMappingEmToPixels(font_.get(), static_cast<float>(px)); }

unsigned StbGlyphs::new_texture() {
    // White with the coverage as alpha; WebGL starts a texture out transparent. Linear, since
    // bucketed sizes stretch glyphs a little and turned text samples between texels.
    return make_gl_texture(SIZE, SIZE, GL_LUMINANCE_ALPHA, nullptr);
}

bool StbGlyphs::add_page() {
    // A spare is handed over and forgotten, so the destructor does not meet it twice. On failure
    // nothing is pushed, which keeps a page's number equal to its index in textures_.
    const unsigned t = spare_ ? spare_ : new_texture();
    spare_ = 0;
    if (!t) return false;
    textures_.push_back(t);
    return true;
}

void StbGlyphs::make_spare() {
    if (!spare_) spare_ = new_texture();
}

int StbGlyphs::measure_advance(uint32_t cp, int px) const {
    if (!font_) return px / 2;
    int units = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(font_.get(), static_cast<int>(cp), &units, &lsb);
    // Font units become whole pixels: 1100 units in a font of 2048 units per em, at 20 pixels,
    // give 10.74 and so 11.
    return static_cast<int>(std::lround(static_cast<float>(units) * scale(px)));
}

int StbGlyphs::advance(uint32_t cp, int px) {
    // Sizes from 0 to 511 are indexed directly, and a row is only filled once its size is asked
    // for; size 512 goes to the map.
    if (cp < ROW_CHARS && px >= 0 && px < ROW_SIZES) {
        if (ascii_advances_.empty()) ascii_advances_.resize(ROW_SIZES);
        std::vector<int>& row = ascii_advances_[static_cast<size_t>(px)];
        if (row.empty()) row.assign(ROW_CHARS, UNKNOWN);
        int& known = row[cp];
        // Zero is a real advance, for combining marks for instance, so it could not serve as the
        // mark for "not measured".
        if (known == UNKNOWN) known = measure_advance(cp, px);
        return known;
    }
    // The outline is left at 0 in the key because it does not change the advance.
    const uint64_t k = glyph_key(cp, px, 0);
    if (const int* known = advances_.find(k)) return *known;
    return advances_.insert(k, measure_advance(cp, px));
}

bool StbGlyphs::rasterise(uint32_t cp, int px) {
    const float s = scale(px);
    const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(cp));
    // Glyph 0 is the font's "missing" glyph; turning it down here makes get record the character
    // as empty instead of drawing a box.
    if (glyph == 0 || stbtt_IsGlyphEmpty(font_.get(), glyph)) return false;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(font_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
    fill_.w = x1 - x0;
    fill_.h = y1 - y0;
    if (fill_.w <= 0 || fill_.h <= 0) return false;
    fill_.cov.assign(static_cast<size_t>(fill_.w) * static_cast<size_t>(fill_.h), 0);
    stbtt_MakeGlyphBitmap(font_.get(), fill_.cov.data(), fill_.w, fill_.h, fill_.w, s, s, glyph);
    // The box is measured from the pen position on the baseline with y downwards, so oy is
    // negative for a glyph that rises above it.
    fill_.ox = x0;
    fill_.oy = y0;
    return true;
}

bool StbGlyphs::has(uint32_t cp, int px, int outline, int level) const { return pages_.has(cp, px, outline, level); }

void StbGlyphs::upload(int page, int x, int y, const GlyphBitmap& b) {
    // The pixel of gap around the glyph goes up cleared: clearing a page whole uploaded eight
    // megabytes in one frame.
    const int bw = b.w + 2, bh = b.h + 2;
    // Two bytes per texel, luminance then alpha: a 10 x 12 glyph sends 12 x 14 texels, 336 bytes.
    // The zeros left around it are the gap, which is why the loop writes one row and one column
    // further in.
    rgba_.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh) * 2, 0);
    for (int row = 0; row < b.h; ++row)
        for (int col = 0; col < b.w; ++col) {
            const size_t at =
                (static_cast<size_t>(row + 1) * static_cast<size_t>(bw) + static_cast<size_t>(col + 1)) * 2;
            rgba_[at] = 255;
            rgba_[at + 1] = b.cov[static_cast<size_t>(row) * static_cast<size_t>(b.w) + static_cast<size_t>(col)];
        }
    glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(page)]);
    // Rows here are 2 * bw bytes with no padding. The default alignment of 4 would misread them
    // whenever bw is odd.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The block starts one texel up and left of the glyph, so x and y must be at least 1.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - 1, y - 1, bw, bh, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, rgba_.data());
}

const Glyph* StbGlyphs::find(uint32_t cp, int px, int outline, int level) {
    if (cp >= ROW_CHARS) return pages_.find(cp, px, outline, level);
    // Character 0 stands in for the real one, so a single row serves the 128 characters of one
    // size, outline and level.
    const uint64_t key = glyph_key(0, px, outline, level), stamp = pages_.stamp();
    FoundRow* row = nullptr;
    for (FoundRow& r : found_)
        if (r.key == key) row = &r;
    if (!row) {
        // Rows are replaced in turn, so a fifth combination takes over the row that was filled
        // longest ago.
        row = &found_[next_found_];
        next_found_ = (next_found_ + 1) % found_.size();
        row->key = key;
        // Any stamp but the current one will do: it makes the check below wipe the pointers left
        // from the row's former key.
        row->stamp = stamp + 1;
    }
    if (row->stamp != stamp) {
        row->at.fill(nullptr);
        row->stamp = stamp;
    }
    const Glyph*& g = row->at[cp];
    // A miss stays null and is asked again next time, so a glyph placed later is picked up without
    // a new stamp.
    if (!g) g = pages_.find(cp, px, outline, level);
    return g;
}

const Glyph* StbGlyphs::get(uint32_t cp, int px, int outline, int level) {
    if (const Glyph* known = find(cp, px, outline, level)) return known;
    if (pages_.full() || pages_.pages() == 0 || !font_) return nullptr;
    // Spaces and glyphs the font lacks draw nothing but still advance.
    ++rendered_;
    // The outline counts on both sides, plus 4 texels of margin: a glyph 40 wide with an outline
    // of 3 needs 50. What draws nothing or cannot fit is recorded as empty, so it is not
    // rasterised again on every request.
    if (!rasterise(cp, px) || fill_.w + 2 * outline + 4 > SIZE || fill_.h + 2 * outline + 4 > SIZE)
        return pages_.mark_empty(cp, px, outline, level);
    // The outline grows from the plain glyph, as on the desktop, and the one rendering serves both.
    if (!pages_.place_levels(cp, px, 0, level, fill_)) return nullptr;
    if (outline > 0) {
        outliner_.grow(fill_, outline, line_);
        if (!pages_.place_levels(cp, px, outline, level, line_)) return nullptr;
    }
    return pages_.find(cp, px, outline, level);
}
