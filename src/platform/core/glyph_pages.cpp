/*
 * Files each rendered glyph under its key with the page, position and offsets it was given. A
 * placement that fails is retried after make_room(), which takes pages as a ring: with four open
 * and page 3 being filled, page 0 is emptied next. Filing a glyph or emptying a page raises
 * stamp_.
 */
#include "platform/core/glyph_pages.h"

#include "platform/core/glyph_halving.h"

void GlyphPages::open() {
    if (textures_.add_page()) ++count_;
    reset();
}

void GlyphPages::start_page(int page) {
    page_ = page;
    packer_.reset();
}

void GlyphPages::reset() {
    ++stamp_;
    glyphs_.clear();
    start_page(0);
}

void GlyphPages::open_spare_page() {
    if (count_ < MAX_PAGES) textures_.make_spare();
}

bool GlyphPages::make_room() {
    if (count_ < MAX_PAGES && textures_.add_page()) {
        ++count_;
        start_page(count_ - 1);
        return false;
    }
    if (count_ == 0) return false;
    // The page filled longest ago holds the glyphs least likely to be on screen now.
    const int oldest = (page_ + 1) % count_;
    ++stamp_;
    // An entry of zero width occupies no pixels, though mark_empty() files it with page 0 by
    // default, so it outlives the emptying of that page.
    glyphs_.filter([oldest](const Glyph& g) { return g.page != oldest || g.w == 0; });
    start_page(oldest);
    return true;
}

const Glyph* GlyphPages::mark_empty(uint32_t cp, int px, int outline, int levels) {
    for (int o : {0, outline})
        for (int level = 0; level <= levels; ++level)
            if (!has(cp, px, o, level)) {
                ++stamp_;
                glyphs_.insert(glyph_key(cp, px, o, level), Glyph{});
            }
    return find(cp, px, outline, levels);
}

bool GlyphPages::place_levels(uint32_t cp, int px, int outline, int levels, const GlyphBitmap& rest) {
    auto place_one = [&](int level, const GlyphBitmap& b) {
        Glyph g;
        if (!packer_.fit(b.w, b.h, g.x, g.y)) return false;
        g.w = b.w;
        g.h = b.h;
        g.page = page_;
        g.ox = b.ox;
        g.oy = b.oy;
        textures_.upload(page_, g.x, g.y, b);
        ++stamp_;
        glyphs_.insert(glyph_key(cp, px, outline, level), g);
        return true;
    };
    // Levels already filed are skipped, so a retry after a full page places just those still
    // absent, and one glyph's levels may end up on different pages.
    return place_halvings(rest, levels, half_a_, half_b_, [&](int level) { return !has(cp, px, outline, level); },
                          place_one);
}
