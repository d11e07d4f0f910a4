#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/flat_map64.h"
#include "platform/glyph_halving.h"
#include "platform/glyph_outline.h"
#include "platform/glyph_source.h"
#include "platform/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Glyphs of the one font, rendered on demand per pixel size and outline width and packed
// into texture pages. When the page being filled is full the owner calls make_room(): a fresh
// page is opened while there are fewer than MAX_PAGES, after that the page filled longest ago
// is emptied and refilled, so the glyphs on screen now mostly survive. Four pages hold what a
// round is prepared with and what it adds, so a round rarely empties one.
class GlyphCache final : public GlyphSource {
public:
    static constexpr int SIZE = 2048;
    static constexpr int MAX_PAGES = 4;

    explicit GlyphCache(SDL_Renderer* r);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool load(const std::string& path) override;
    bool loaded() const override { return !data_.empty(); }
    // nullptr when the page is full (call make_room and try again) or nothing can be rendered.
    const Glyph* get(uint32_t cp, int px, int outline, int level) override;
    bool has(uint32_t cp, int px, int outline, int level) const override;
    bool full() const override { return packer_.full(); }
    long long rendered() const override { return rendered_; }
    bool can_grow() const override { return static_cast<int>(pages_.size()) < MAX_PAGES; }
    // Opens a fresh page, or empties the older one (true then: its glyphs are gone, so
    // geometry drawn from it must be flushed first).
    bool make_room() override;
    void open_spare_page() override;
    // Every page emptied.
    void reset();
    // Horizontal advance at that pixel size.
    int advance(uint32_t cp, int px) override;
    int pages() const override { return static_cast<int>(pages_.size()); }
    int page_size() const override { return SIZE; }
    SDL_Texture* texture(int page = 0) const { return page < pages() ? pages_[static_cast<size_t>(page)] : nullptr; }

private:
    SDL_Renderer* r_;
    std::vector<SDL_Texture*> pages_;
    int page_ = 0;  // the page being filled
    SDL_Texture* spare_ = nullptr;  // the next page, opened ahead of need
    std::vector<unsigned char> data_;
    FlatMap64<TTF_Font*> fonts_;
    // Advances at sizes no glyph is rendered in (text laid out at a fitted or swelling size)
    // come from this one font, resized to each: opening a font costs some fifty times more.
    TTF_Font* metrics_ = nullptr;
    int metrics_px_ = 0;
    FlatMap64<Glyph> glyphs_{4096};
    FlatMap64<int> advances_{1024};
    GlyphOutline outliner_;
    GlyphBitmap fill_, line_, half_a_, half_b_;
    std::vector<uint32_t> argb_;
    ShelfPacker packer_{SIZE};
    long long rendered_ = 0;
    bool ttf_inited_ = false;

    TTF_Font* font(int px);
    TTF_Font* metrics_font(int px);
    void close_fonts();
    SDL_Texture* new_texture();
    void start_page(int page);
    // Packs a coverage bitmap onto the page being filled; false when the page is full.
    bool place(const unsigned char* cov, int w, int h, Glyph& g);
    // Records that the glyph draws nothing, at every level down to `levels`, filled or outlined.
    const Glyph* mark_empty(uint32_t cp, int px, int outline, int levels);
    // Places the glyph and its halvings down to `levels` that are not on a page yet.
    bool place_levels(uint32_t cp, int px, int outline, int levels, const GlyphBitmap& rest);
};
