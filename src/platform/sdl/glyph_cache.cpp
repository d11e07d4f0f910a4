#include "platform/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

GlyphCache::GlyphCache(SDL_Renderer* r) : r_(r) {
    // TTF_Init counts its callers, so every cache holds the library open for its own fonts.
    ttf_inited_ = TTF_Init() == 0;
    if (SDL_Texture* t = new_texture()) {
        pages_.push_back(t);
        reset();
    }
}

GlyphCache::~GlyphCache() {
    close_fonts();
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    if (spare_) SDL_DestroyTexture(spare_);
    if (ttf_inited_) TTF_Quit();
}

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
    if (!font(20)) {
        data_.clear();
        return false;
    }
    reset();
    return true;
}

TTF_Font* GlyphCache::font(int px) {
    if (TTF_Font** known = fonts_.find(static_cast<uint64_t>(px))) return *known;
    if (data_.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_.insert(static_cast<uint64_t>(px), f);
    return f;
}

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

void GlyphCache::start_page(int page) {
    page_ = page;
    packer_.reset();
}

void GlyphCache::reset() {
    glyphs_.clear();
    start_page(0);
}

void GlyphCache::open_spare_page() {
    if (!spare_ && pages() < MAX_PAGES) spare_ = new_texture();
}

bool GlyphCache::make_room() {
    if (pages() < MAX_PAGES) {
        SDL_Texture* t = spare_ ? spare_ : new_texture();
        spare_ = nullptr;
        if (t) {
            pages_.push_back(t);
            start_page(pages() - 1);
            return false;
        }
    }
    if (pages_.empty()) return false;
    // The page filled longest ago holds the glyphs least likely to be on screen now.
    const int oldest = (page_ + 1) % pages();
    glyphs_.filter([oldest](const Glyph& g) { return g.page != oldest || g.w == 0; });
    start_page(oldest);
    return true;
}

int GlyphCache::advance(uint32_t cp, int px) {
    const uint64_t k = glyph_key(cp, px, 0);
    if (const int* known = advances_.find(k)) return *known;
    int adv = 0;
    TTF_Font* const* open = fonts_.find(static_cast<uint64_t>(px));
    TTF_Font* f = open ? *open : metrics_font(px);
    int minx, maxx, miny, maxy;
    if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = px / 2;
    return advances_.insert(k, adv);
}

bool GlyphCache::place(const unsigned char* cov, int w, int h, Glyph& g) {
    if (!packer_.fit(w, h, g.x, g.y)) return false;
    g.w = w;
    g.h = h;
    g.page = page_;
    // The glyph goes up with the pixel of gap around it cleared, all that filtering ever reads
    // beyond it, so a page never needs clearing whole: that took a frame some ten milliseconds.
    const int bw = w + 2, bh = h + 2;
    argb_.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0u);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = &argb_[static_cast<size_t>(y + 1) * static_cast<size_t>(bw) + 1];
        const unsigned char* src = cov + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) row[x] = (static_cast<uint32_t>(src[x]) << 24) | 0xFFFFFFu;
    }
    SDL_Rect dst{g.x - 1, g.y - 1, bw, bh};
    SDL_UpdateTexture(pages_[static_cast<size_t>(page_)], &dst, argb_.data(), bw * 4);
    return true;
}

bool GlyphCache::has(uint32_t cp, int px, int outline, int level) const {
    return glyphs_.find(glyph_key(cp, px, outline, level)) != nullptr;
}

bool GlyphCache::place_levels(uint32_t cp, int px, int outline, int levels, const GlyphBitmap& rest) {
    auto place_one = [&](int level, const GlyphBitmap& b) {
        Glyph g;
        g.ox = b.ox;
        g.oy = b.oy;
        if (!place(b.cov.data(), b.w, b.h, g)) return false;
        glyphs_.insert(glyph_key(cp, px, outline, level), g);
        return true;
    };
    return place_halvings(rest, levels, half_a_, half_b_, [&](int level) { return !has(cp, px, outline, level); },
                          place_one);
}

const Glyph* GlyphCache::mark_empty(uint32_t cp, int px, int outline, int levels) {
    for (int o : {0, outline})
        for (int level = 0; level <= levels; ++level)
            if (!has(cp, px, o, level)) glyphs_.insert(glyph_key(cp, px, o, level), Glyph{});
    return glyphs_.find(glyph_key(cp, px, outline, levels));
}

const Glyph* GlyphCache::get(uint32_t cp, int px, int outline, int level) {
    const uint64_t k = glyph_key(cp, px, outline, level);
    if (const Glyph* known = glyphs_.find(k)) return known;
    if (packer_.full() || pages_.empty()) return nullptr;
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    int minx = 0, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) minx = 0;
    ++rendered_;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    // Spaces and glyphs the font lacks draw nothing but still advance.
    if (!s) return mark_empty(cp, px, outline, level);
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
    if (c != s) SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    if (w + 2 * outline + 4 > SIZE || h + 2 * outline + 4 > SIZE) return mark_empty(cp, px, outline, level);
    // The bitmap starts at the glyph's left bearing when that is negative, and an outline grows
    // it by its width and a pixel on every side.
    fill_.w = w;
    fill_.h = h;
    fill_.ox = std::min(0, minx);
    fill_.oy = -TTF_FontAscent(f);
    // Text fills over its outline next, so the one rendering serves both.
    if (!place_levels(cp, px, 0, level, fill_)) return nullptr;
    if (outline > 0) {
        outliner_.grow(fill_, outline, line_);
        if (!place_levels(cp, px, outline, level, line_)) return nullptr;
    }
    return glyphs_.find(k);
}
