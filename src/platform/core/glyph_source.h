#pragma once
#include <cstdint>
#include <string>

// One rendered glyph on a page of a glyph texture. ox, oy place the bitmap's top-left corner
// relative to the pen on the baseline, in pixels of its own size.
struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;
    int ox = 0, oy = 0;
    int page = 0;
};

// What a glyph source files a glyph under: its code point, halving level, pixel size and
// outline width.
inline uint64_t glyph_key(uint32_t cp, int px, int outline, int level = 0) {
    return (static_cast<uint64_t>(cp) << 32) | (static_cast<uint64_t>(level) << 24) | (static_cast<uint64_t>(px) << 8) |
           static_cast<uint64_t>(outline);
}

// Glyphs of the one font, rendered on demand per pixel size and outline width and packed into
// square texture pages; each backend rasterises and uploads them its own way. Level n of a glyph
// is its bitmap at px halved n times, for text its transform shrinks: rendering one glyph places
// every level asked for, of its outline and of its fill.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual bool load(const std::string& path) = 0;
    virtual bool loaded() const = 0;
    // nullptr when the page is full (call make_room and try again) or nothing can be rendered.
    // Asking for a level places the levels above it too, and level 0.
    virtual const Glyph* get(uint32_t cp, int px, int outline, int level) = 0;
    // Glyphs rendered so far.
    virtual long long rendered() const = 0;
    // Whether get would answer without rendering.
    virtual bool has(uint32_t cp, int px, int outline, int level) const = 0;
    virtual bool full() const = 0;
    // Whether make_room would open a fresh page rather than empty one.
    virtual bool can_grow() const = 0;
    // Opens a fresh page, or empties the older one (true then: its glyphs are gone, so geometry
    // drawn from it must be flushed first).
    virtual bool make_room() = 0;
    // Opens the page make_room would grow into, ahead of need, where a frame has time for it.
    virtual void open_spare_page() {}
    // Horizontal advance at that pixel size.
    virtual int advance(uint32_t cp, int px) = 0;
    virtual int pages() const = 0;
    // Side of a page in pixels.
    virtual int page_size() const = 0;
};
