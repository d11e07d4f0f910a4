/*
 * Renders glyphs with SDL_ttf and packs their coverage into texture pages. get asks pages_ first;
 * on a miss it renders the glyph, copies its alpha into fill_, grows an outline into line_ when
 * one is wanted, and has pages_ place the bitmaps. pages_ is built with this object as its
 * PageTextures, whose add_page, make_spare and upload create and fill the textures. Open fonts
 * read straight from data_, so they must be closed before those bytes are replaced.
 */
#include "platform/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

GlyphCache::GlyphCache(SDL_Renderer* r) : r_(r) {
    // TTF_Init counts its callers, so every cache holds the library open for its own fonts.
    ttf_inited_ = TTF_Init() == 0;
    pages_.open();
}

// Fonts have to be closed while the library is still open, so TTF_Quit comes last. The renderer
// must still exist here, since the textures belong to it.
GlyphCache::~GlyphCache() {
    close_fonts();
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (spare_) SDL_DestroyTexture(spare_);
    if (ttf_inited_) TTF_Quit();
}

// The file is read completely before anything is dropped, so a missing, empty or short file leaves
// the current font in use. Bytes that read well but do not open as a font leave none loaded.
bool GlyphCache::load(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    Sint64 n = SDL_RWsize(rw);
    if (n <= 0) {
        SDL_RWclose(rw);
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(n));
    size_t got = SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    if (got != bytes.size()) return false;
    close_fonts();
    advances_.clear();
    data_ = std::move(bytes);
    // Opening one size is the test that the bytes really are a font.
    if (!font(20)) {
        data_.clear();
        return false;
    }
    // Glyphs are looked up by code point, size, outline and level, not by font, so those of the
    // previous font have to go.
    reset();
    return true;
}

// Keeps one open font per pixel size. A failed open is stored as null, so it is not tried again
// until close_fonts empties the table; that is also why close_fonts tests each entry.
TTF_Font* GlyphCache::font(int px) {
    if (TTF_Font** known = fonts_.find(static_cast<uint64_t>(px))) return *known;
    if (data_.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    // The 1 hands rw over to SDL_ttf, which closes it even when the font does not open.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_.insert(static_cast<uint64_t>(px), f);
    return f;
}

// Serves every size from a single font. metrics_px_ remembers the size it is set to, so a run of
// requests at one size resizes it once.
TTF_Font* GlyphCache::metrics_font(int px) {
    if (metrics_ && metrics_px_ != px && TTF_SetFontSize(metrics_, px) != 0) return nullptr;
    if (!metrics_ && !data_.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
        metrics_ = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
        if (metrics_) TTF_SetFontHinting(metrics_, TTF_HINTING_LIGHT);
    }
    metrics_px_ = px;
    return metrics_;
}

void GlyphCache::close_fonts() {
    fonts_.each([](uint64_t, TTF_Font* f) {
        if (f) TTF_CloseFont(f);
    });
    fonts_.clear();
    if (metrics_) TTF_CloseFont(metrics_);
    metrics_ = nullptr;
    metrics_px_ = 0;
}

SDL_Texture* GlyphCache::new_texture() {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIZE, SIZE);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Bucketed sizes stretch glyphs a little, and turned text samples between texels.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Uses the texture that make_spare prepared, if there is one, which saves creating it at this
// moment. Its position in textures_ is the page number that upload and texture go by.
bool GlyphCache::add_page() {
    SDL_Texture* t = spare_ ? spare_ : new_texture();
    spare_ = nullptr;
    if (!t) return false;
    textures_.push_back(t);
    return true;
}

void GlyphCache::make_spare() {
    if (!spare_) spare_ = new_texture();
}

int GlyphCache::advance(uint32_t cp, int px) {
    const uint64_t k = glyph_key(cp, px, 0);
    if (const int* known = advances_.find(k)) return *known;
    int adv = 0;
    TTF_Font* const* open = fonts_.find(static_cast<uint64_t>(px));
    // A font already open at this size is used as it is; otherwise the metrics font is resized, so
    // measuring text never opens a font for each size.
    TTF_Font* f = open ? *open : metrics_font(px);
    int minx, maxx, miny, maxy;
    if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = px / 2;
    return advances_.insert(k, adv);
}

void GlyphCache::upload(int page, int x, int y, const GlyphBitmap& b) {
    // The pixel of gap around the glyph goes up cleared: clearing a page whole took a frame
    // some ten milliseconds.
    const int bw = b.w + 2, bh = b.h + 2;
    argb_.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0u);
    for (int row_y = 0; row_y < b.h; ++row_y) {
        uint32_t* row = &argb_[static_cast<size_t>(row_y + 1) * static_cast<size_t>(bw) + 1];
        const unsigned char* src = b.cov.data() + static_cast<size_t>(row_y) * static_cast<size_t>(b.w);
        // White with the coverage as alpha: coverage 0x80 becomes 0x80FFFFFF.
        for (int col = 0; col < b.w; ++col) row[col] = (static_cast<uint32_t>(src[col]) << 24) | 0xFFFFFFu;
    }
    // x and y place the glyph itself, so the rectangle starts a pixel earlier and both must be at
    // least 1. A 10 by 12 glyph at 5, 7 goes up as 12 by 14 at 4, 6.
    SDL_Rect dst{x - 1, y - 1, bw, bh};
    SDL_UpdateTexture(textures_[static_cast<size_t>(page)], &dst, argb_.data(), bw * 4);
}

bool GlyphCache::has(uint32_t cp, int px, int outline, int level) const { return pages_.has(cp, px, outline, level); }

const Glyph* GlyphCache::get(uint32_t cp, int px, int outline, int level) {
    if (const Glyph* known = pages_.find(cp, px, outline, level)) return known;
    if (pages_.full() || pages_.pages() == 0) return nullptr;
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    int minx = 0, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) minx = 0;
    // Counts renderings and not glyphs placed: one that comes out empty counts too, a hit in
    // pages_ does not.
    ++rendered_;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    // Spaces and glyphs the font lacks draw nothing but still advance.
    if (!s) return pages_.mark_empty(cp, px, outline, level);
    SDL_Surface* c = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    const int w = c->w, h = c->h;
    fill_.cov.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < w; ++x) fill_.cov[static_cast<size_t>(y * w + x)] = static_cast<unsigned char>(row[x] >> 24);
    }
    // c is s itself when no conversion was needed, and must then be freed only once.
    if (c != s) SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    // With an outline of 3 a glyph may be at most SIZE - 10 either way. No page could hold a
    // larger one, so it is marked empty; null would send the caller to make room in vain.
    if (w + 2 * outline + 4 > SIZE || h + 2 * outline + 4 > SIZE) return pages_.mark_empty(cp, px, outline, level);
    // The bitmap starts at the glyph's left bearing when that is negative, and an outline grows
    // it by its width and a pixel on every side.
    fill_.w = w;
    fill_.h = h;
    fill_.ox = std::min(0, minx);
    // The bitmap's top row lies the font's ascent above the baseline, and y grows downwards: an
    // ascent of 15 gives -15.
    fill_.oy = -TTF_FontAscent(f);
    // Text fills over its outline next, so the one rendering serves both.
    if (!pages_.place_levels(cp, px, 0, level, fill_)) return nullptr;
    if (outline > 0) {
        outliner_.grow(fill_, outline, line_);
        if (!pages_.place_levels(cp, px, outline, level, line_)) return nullptr;
    }
    return pages_.find(cp, px, outline, level);
}
