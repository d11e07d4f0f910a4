#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/flat_map64.h"
#include "platform/core/glyph_outline.h"
#include "platform/core/glyph_pages.h"
#include "platform/core/glyph_source.h"
#include "platform/core/page_textures.h"

struct stbtt_fontinfo;

// Glyphs rasterised by stb_truetype into WebGL texture pages. Sizes follow the desktop's font
// library (pixels per em, ascent rounded up, whole-pixel advances) so text lays out alike; an
// outline is the glyph grown by that many pixels with round corners, from a distance field.
// Pages fill and recycle as on the desktop (platform/core/glyph_pages.h).
class StbGlyphs final : public GlyphSource, private PageTextures {
public:
    static constexpr int SIZE = GlyphPages::SIZE;

    StbGlyphs();
    ~StbGlyphs() override;

    bool load(const std::string& path) override;
    bool loaded() const override { return font_ != nullptr; }
    const Glyph* get(uint32_t cp, int px, int outline, int level) override;
    bool has(uint32_t cp, int px, int outline, int level) const override;
    bool full() const override { return pages_.full(); }
    long long rendered() const override { return rendered_; }
    bool can_grow() const override { return pages_.can_grow(); }
    bool make_room() override { return pages_.make_room(); }
    void open_spare_page() override { pages_.open_spare_page(); }
    int advance(uint32_t cp, int px) override;
    int pages() const override { return pages_.pages(); }
    int page_size() const override { return SIZE; }
    unsigned gl_texture(int page) const { return page < pages() ? textures_[static_cast<size_t>(page)] : 0; }

private:
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    std::vector<unsigned> textures_;
    unsigned spare_ = 0;  // the next page, opened ahead of need
    // Layout asks an advance for every character of every text, every frame: printable ASCII at
    // the sizes in use are looked up by index (UNKNOWN until asked), the rest by key.
    static constexpr int ROW_CHARS = 128, ROW_SIZES = 512, UNKNOWN = -32768;
    std::vector<std::vector<int>> ascii_advances_;
    FlatMap64<int> advances_{256};
    std::vector<unsigned char> rgba_;
    GlyphBitmap fill_, line_;
    GlyphOutline outliner_;
    GlyphPages pages_{*this};
    // Text draws glyph after glyph of one size and outline: for printable ASCII the glyphs found
    // are remembered per size and outline, as long as the pages' stamp says they still stand.
    struct FoundRow {
        uint64_t key = ~0ull;
        uint64_t stamp = 0;
        std::array<const Glyph*, ROW_CHARS> at{};
    };
    std::array<FoundRow, 4> found_;
    size_t next_found_ = 0;
    const Glyph* find(uint32_t cp, int px, int outline, int level);
    long long rendered_ = 0;

    float scale(int px) const;
    int measure_advance(uint32_t cp, int px) const;
    unsigned new_texture();
    // The plain glyph's coverage (0 to 255) into fill_; false for nothing to draw.
    bool rasterise(uint32_t cp, int px);
    bool add_page() override;
    void make_spare() override;
    void upload(int page, int x, int y, const GlyphBitmap& b) override;
};
