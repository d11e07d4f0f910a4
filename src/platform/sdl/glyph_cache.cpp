#include "platform/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace {
uint64_t key(uint32_t cp, int px, int outline) {
    return (static_cast<uint64_t>(cp) << 32) | (static_cast<uint64_t>(px) << 8) | static_cast<uint64_t>(outline);
}
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* r) : r_(r) {
    // TTF_Init counts its callers, so every cache holds the library open for its own fonts.
    ttf_inited_ = TTF_Init() == 0;
    if (new_page()) reset();
}

GlyphCache::~GlyphCache() {
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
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
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    data_ = std::move(bytes);
    if (!font(20)) {
        data_.clear();
        return false;
    }
    reset();
    return true;
}

TTF_Font* GlyphCache::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    if (data_.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[px] = f;
    return f;
}

SDL_Texture* GlyphCache::new_page() {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIZE, SIZE);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Bucketed sizes stretch glyphs a little, and turned text samples between texels.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages_.push_back(t);
    return t;
}

void GlyphCache::clear_page(int page) {
    // Clear to transparent so stale glyphs never bleed into new neighbours.
    std::vector<uint32_t> zero(static_cast<size_t>(SIZE) * 64, 0);
    for (int y = 0; y < SIZE; y += 64) {
        SDL_Rect rc{0, y, SIZE, 64};
        SDL_UpdateTexture(pages_[static_cast<size_t>(page)], &rc, zero.data(), SIZE * 4);
    }
}

void GlyphCache::start_page(int page) {
    page_ = page;
    pen_x_ = 1;
    pen_y_ = 1;
    row_h_ = 0;
    full_ = false;
}

void GlyphCache::reset() {
    glyphs_.clear();
    for (int p = 0; p < pages(); ++p) clear_page(p);
    start_page(0);
}

bool GlyphCache::make_room() {
    if (pages() < MAX_PAGES && new_page()) {
        clear_page(pages() - 1);
        start_page(pages() - 1);
        return false;
    }
    if (pages_.empty()) return false;
    // The page filled longest ago holds the glyphs least likely to be on screen now.
    const int oldest = (page_ + 1) % pages();
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        if (it->second.page == oldest && it->second.w > 0) it = glyphs_.erase(it);
        else ++it;
    }
    clear_page(oldest);
    start_page(oldest);
    return true;
}

int GlyphCache::advance(uint32_t cp, int px) {
    uint64_t k = key(cp, px, 0);
    auto it = advances_.find(k);
    if (it != advances_.end()) return it->second;
    int adv = 0;
    TTF_Font* f = font(px);
    int minx, maxx, miny, maxy;
    if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = px / 2;
    advances_[k] = adv;
    return adv;
}

const Glyph* GlyphCache::get(uint32_t cp, int px, int outline) {
    uint64_t k = key(cp, px, outline);
    auto it = glyphs_.find(k);
    if (it != glyphs_.end()) return &it->second;
    if (full_ || pages_.empty()) return nullptr;
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    Glyph g;
    int minx = 0, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) minx = 0;
    TTF_SetFontOutline(f, outline);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(f, 0);
    if (!s) {
        // Spaces and glyphs the font lacks draw nothing but still advance.
        return &glyphs_.emplace(k, g).first->second;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    if (c->w + 2 > SIZE || c->h + 2 > SIZE) {
        SDL_FreeSurface(c);
        return &glyphs_.emplace(k, g).first->second;
    }
    if (pen_x_ + c->w + 1 > SIZE) {
        pen_x_ = 1;
        pen_y_ += row_h_ + 1;
        row_h_ = 0;
    }
    if (pen_y_ + c->h + 1 > SIZE) {
        SDL_FreeSurface(c);
        full_ = true;
        return nullptr;
    }
    g.x = pen_x_;
    g.y = pen_y_;
    g.w = c->w;
    g.h = c->h;
    g.page = page_;
    // The bitmap starts at the glyph's left bearing when that is negative, and an outline
    // grows it by its width on every side.
    g.ox = std::min(0, minx) - outline;
    g.oy = -TTF_FontAscent(f) - outline;
    SDL_Rect dst{g.x, g.y, g.w, g.h};
    SDL_UpdateTexture(pages_[static_cast<size_t>(page_)], &dst, c->pixels, c->pitch);
    SDL_FreeSurface(c);
    pen_x_ += g.w + 1;
    row_h_ = std::max(row_h_, g.h);
    return &glyphs_.emplace(k, g).first->second;
}
