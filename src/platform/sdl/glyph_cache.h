#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// One rendered glyph in the cache texture. ox, oy place the bitmap's top-left corner
// relative to the pen on the baseline, in pixels of its own size.
struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;
    int ox = 0, oy = 0;
};

// Glyphs of the one font, rendered on demand per pixel size and outline width and packed
// into a single texture. When the texture is full the owner flushes its pending geometry
// and calls reset().
class GlyphCache {
public:
    static constexpr int SIZE = 2048;

    explicit GlyphCache(SDL_Renderer* r);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool load(const std::string& path);
    bool loaded() const { return !data_.empty(); }
    // nullptr when the texture is full (call reset and try again) or nothing can be rendered.
    const Glyph* get(uint32_t cp, int px, int outline);
    bool full() const { return full_; }
    void reset();
    // Horizontal advance at that pixel size.
    int advance(uint32_t cp, int px);
    SDL_Texture* texture() const { return tex_; }

private:
    SDL_Renderer* r_;
    SDL_Texture* tex_ = nullptr;
    std::vector<unsigned char> data_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, int> advances_;
    int pen_x_ = 1, pen_y_ = 1, row_h_ = 0;
    bool full_ = false;
    bool ttf_inited_ = false;

    TTF_Font* font(int px);
};
