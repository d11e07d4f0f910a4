#pragma once
#include <cstdint>

#include "base/flat_map64.h"
#include "platform/core/glyph_bitmap.h"
#include "platform/core/glyph_source.h"
#include "platform/core/page_textures.h"
#include "platform/core/shelf_packer.h"

// Which glyph sits where on the texture pages, for both font backends. When the page being
// filled is full, make_room() opens a fresh page while there are fewer than MAX_PAGES; after
// that the page filled longest ago is emptied and refilled, so the glyphs on screen now mostly
// survive. Four pages hold what a round is prepared with and what it adds.
class GlyphPages {
public:
    static constexpr int SIZE = 2048;
    static constexpr int MAX_PAGES = 4;

    explicit GlyphPages(PageTextures& textures) : textures_(textures) {}
    // The first page; the backend calls it once its textures can be made.
    void open();
    const Glyph* find(uint32_t cp, int px, int outline, int level) const {
        return glyphs_.find(glyph_key(cp, px, outline, level));
    }
    bool has(uint32_t cp, int px, int outline, int level) const { return find(cp, px, outline, level) != nullptr; }
    bool full() const { return packer_.full(); }
    // Changes whenever a glyph is filed or dropped, so a pointer found earlier under the same
    // stamp still holds.
    uint64_t stamp() const { return stamp_; }
    int pages() const { return count_; }
    bool can_grow() const { return count_ < MAX_PAGES; }
    // Opens a fresh page, or empties the oldest (true then: its glyphs are gone, so geometry
    // drawn from it must be flushed first).
    bool make_room();
    void open_spare_page();
    // Every glyph forgotten; filling starts again on the first page.
    void reset();
    // Records that the glyph draws nothing, at every level down to `levels`, filled or outlined.
    const Glyph* mark_empty(uint32_t cp, int px, int outline, int levels);
    // Places the glyph and its halvings down to `levels` that are not on a page yet; false when
    // the page filled up first.
    bool place_levels(uint32_t cp, int px, int outline, int levels, const GlyphBitmap& rest);

private:
    PageTextures& textures_;
    int count_ = 0;
    int page_ = 0;  // the page being filled
    uint64_t stamp_ = 0;
    FlatMap64<Glyph> glyphs_{4096};
    GlyphBitmap half_a_, half_b_;
    ShelfPacker packer_{SIZE};

    void start_page(int page);
};
