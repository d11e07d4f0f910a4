#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/flat_map64.h"
#include "platform/core/glyph_outline.h"
#include "platform/core/glyph_pages.h"
#include "platform/core/glyph_source.h"
#include "platform/core/page_textures.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Glyphs of the one font, rendered on demand by SDL_ttf per pixel size and outline width and
// packed into texture pages (platform/core/glyph_pages.h). When the page being filled is full the
// owner calls make_room().
class GlyphCache final : public GlyphSource, private PageTextures {
public:
    static constexpr int SIZE = GlyphPages::SIZE;

    explicit GlyphCache(SDL_Renderer* r);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool load(const std::string& path) override;
    bool loaded() const override { return !data_.empty(); }
    // nullptr when the page is full (call make_room and try again) or nothing can be rendered.
    const Glyph* get(uint32_t cp, int px, int outline, int level) override;
    bool has(uint32_t cp, int px, int outline, int level) const override;
    bool full() const override { return pages_.full(); }
    long long rendered() const override { return rendered_; }
    bool can_grow() const override { return pages_.can_grow(); }
    // Opens a fresh page, or empties the oldest (true then: its glyphs are gone, so geometry
    // drawn from it must be flushed first).
    bool make_room() override { return pages_.make_room(); }
    void open_spare_page() override { pages_.open_spare_page(); }
    // Every page emptied.
    void reset() { pages_.reset(); }
    // Horizontal advance at that pixel size.
    int advance(uint32_t cp, int px) override;
    int pages() const override { return pages_.pages(); }
    int page_size() const override { return SIZE; }
    SDL_Texture* texture(int page = 0) const {
        return page < pages() ? textures_[static_cast<size_t>(page)] : nullptr;
    }

private:
    SDL_Renderer* r_;
    std::vector<SDL_Texture*> textures_;
    SDL_Texture* spare_ = nullptr;  // the next page, opened ahead of need
    std::vector<unsigned char> data_;
    FlatMap64<TTF_Font*> fonts_;
    // Advances at sizes no glyph is rendered in (text laid out at a fitted or swelling size)
    // come from this one font, resized to each: opening a font costs some fifty times more.
    TTF_Font* metrics_ = nullptr;
    int metrics_px_ = 0;
    FlatMap64<int> advances_{1024};
    GlyphOutline outliner_;
    GlyphBitmap fill_, line_;
    std::vector<uint32_t> argb_;
    GlyphPages pages_{*this};
    long long rendered_ = 0;
    bool ttf_inited_ = false;

    TTF_Font* font(int px);
    TTF_Font* metrics_font(int px);
    void close_fonts();
    SDL_Texture* new_texture();
    bool add_page() override;
    void make_spare() override;
    void upload(int page, int x, int y, const GlyphBitmap& b) override;
};
