/*
 * Sends the base class's tessellated draw lists to an SDL renderer and keeps the table behind the
 * texture ids. An id is a texture's place in textures_ plus one, which leaves 0 to mean no
 * texture. Glyph pages enter the table on demand but stay the cache's property, while offscreen
 * pictures belong to the canvas. Offscreen painting borrows the same renderer and puts the
 * previous target back.
 */
#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "platform/sdl/glyph_cache.h"

// flush() hands DrawVertex memory to SDL by a plain cast, so a layout that differs must stop the
// build.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex must match SDL_Vertex");

SdlCanvas::SdlCanvas(SDL_Renderer* r) : TessCanvas(std::make_unique<GlyphCache>(r)), r_(r) {
    if (cache().texture()) glyph_tex_.push_back(add_texture(cache().texture()));
}

// The glyph source this canvas was made with.
GlyphCache& SdlCanvas::cache() { return static_cast<GlyphCache&>(glyphs()); }

SdlCanvas::~SdlCanvas() {
    // Glyph pages belong to the cache.
    for (size_t i = 0; i < textures_.size(); ++i) {
        bool page = std::find(glyph_tex_.begin(), glyph_tex_.end(), static_cast<TextureId>(i + 1)) != glyph_tex_.end();
        if (textures_[i] && !page) SDL_DestroyTexture(textures_[i]);
    }
}

TextureId SdlCanvas::add_texture(SDL_Texture* t) {
    textures_.push_back(t);
    return static_cast<TextureId>(textures_.size());
}

SDL_Texture* SdlCanvas::sdl_texture(TextureId id) const {
    if (id <= 0 || id > static_cast<int>(textures_.size())) return nullptr;
    return textures_[id - 1];
}

// Registers pages in order up to the one asked for, so glyph_tex_ stays indexed by page. With one
// page registered and three in the cache, page 2 adds pages 1 and 2; a page beyond the cache's
// last gives 0.
TextureId SdlCanvas::glyph_texture(int page) {
    while (static_cast<int>(glyph_tex_.size()) <= page && static_cast<int>(glyph_tex_.size()) < cache().pages())
        glyph_tex_.push_back(add_texture(cache().texture(static_cast<int>(glyph_tex_.size()))));
    return page < static_cast<int>(glyph_tex_.size()) ? glyph_tex_[static_cast<size_t>(page)] : 0;
}

void SdlCanvas::flush(const DrawList& dl) {
    // Untextured geometry takes the renderer's blend mode, which starts as NONE on a new
    // renderer: without this every fade and wash would be drawn opaque.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (const DrawBatch& b : dl.batches) {
        if (b.count == 0) continue;
        // Each batch passes the whole vertex array, because its indices count from the array's
        // start; only the place in idx moves.
        SDL_RenderGeometry(r_, sdl_texture(b.texture), reinterpret_cast<const SDL_Vertex*>(dl.vtx.data()),
                           static_cast<int>(dl.vtx.size()), dl.idx.data() + b.first, b.count);
    }
}

Vec2 SdlCanvas::texture_size(TextureId tex) {
    SDL_Texture* t = sdl_texture(tex);
    int w = 0, h = 0;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlCanvas::read_offscreen(int w, int h, const std::function<void(Canvas&)>& paint,
                               std::vector<unsigned char>& rgba) {
    rgba.clear();
    if (w <= 0 || h <= 0) return false;
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    // Drawing queued so far has to go out before the switch, or it could land in the offscreen
    // picture.
    submit();
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, target);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    paint_detached(paint);
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    SDL_SetRenderTarget(r_, prev);
    SDL_DestroyTexture(target);
    if (!read) rgba.clear();
    return read;
}

TextureId SdlCanvas::render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) {
    std::vector<unsigned char> px;
    if (!read_offscreen(w, h, paint, px)) return 0;
    // Blending onto transparent black leaves colour multiplied by alpha: half-transparent white
    // reads back as about 128 in all four channels. BLEND multiplies again when the texture is
    // drawn, so the colour is divided out first.
    unpremultiply(px);
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return 0;
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return add_texture(t);
}
