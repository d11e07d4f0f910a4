#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/glyph_halving.h"
#include "platform/glyph_outline.h"
#include "platform/glyph_source.h"
#include "platform/shelf_packer.h"

struct stbtt_fontinfo;

// Glyphs rasterised by stb_truetype into WebGL texture pages. Sizes follow the desktop's font
// library (pixels per em, ascent rounded up, whole-pixel advances) so text lays out alike; an
// outline is the glyph grown by that many pixels with round corners, from a distance field.
// Pages fill and recycle as on the desktop: fresh pages open up to MAX_PAGES, then the one filled
// longest ago is emptied.
class StbGlyphs final : public GlyphSource {
public:
    static constexpr int SIZE = 2048;
    static constexpr int MAX_PAGES = 4;

    StbGlyphs();
    ~StbGlyphs() override;

    bool load(const std::string& path) override;
    bool loaded() const override { return font_ != nullptr; }
    const Glyph* get(uint32_t cp, int px, int outline, int level) override;
    bool has(uint32_t cp, int px, int outline, int level) const override;
    bool full() const override { return packer_.full(); }
    long long rendered() const override { return rendered_; }
    bool can_grow() const override { return static_cast<int>(pages_.size()) < MAX_PAGES; }
    bool make_room() override;
    void open_spare_page() override;
    int advance(uint32_t cp, int px) override;
    int pages() const override { return static_cast<int>(pages_.size()); }
    int page_size() const override { return SIZE; }
    unsigned gl_texture(int page) const { return page < pages() ? pages_[static_cast<size_t>(page)] : 0; }

private:
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    std::vector<unsigned> pages_;
    unsigned spare_ = 0;  // the next page, opened ahead of need
    int page_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, int> advances_;
    std::vector<unsigned char> rgba_;
    GlyphBitmap fill_, line_, half_a_, half_b_;
    GlyphOutline outliner_;
    ShelfPacker packer_{SIZE};
    long long rendered_ = 0;

    float scale(int px) const;
    bool new_page();
    unsigned new_texture();
    void start_page(int page);
    // The plain glyph's coverage (0 to 255) into fill_; false for nothing to draw.
    bool rasterise(uint32_t cp, int px);
    // Packs a bitmap onto the page being filled and uploads it; false when the page is full.
    bool place(const GlyphBitmap& b, Glyph& g);
    // Records that the glyph draws nothing, at every level down to `levels`, filled or outlined.
    const Glyph* mark_empty(uint32_t cp, int px, int outline, int levels);
    // Places the glyph and its halvings down to `levels` that are not on a page yet.
    bool place_levels(uint32_t cp, int px, int outline, int levels, const GlyphBitmap& rest);
};
