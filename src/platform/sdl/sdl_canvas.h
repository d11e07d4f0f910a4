#pragma once
#include <vector>

#include "platform/core/tess_canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
class GlyphCache;

// The canvas on an SDL renderer (accelerated in the window, software headless): the shared
// tessellation handed to SDL_RenderGeometry, one call per texture run.
class SdlCanvas final : public TessCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* r);
    ~SdlCanvas() override;

    SDL_Texture* sdl_texture(TextureId id) const;
    Vec2 texture_size(TextureId tex) override;
    TextureId render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) override;
    bool read_offscreen(int w, int h, const std::function<void(Canvas&)>& paint, std::vector<unsigned char>& rgba) override;

protected:
    void flush(const DrawList& dl) override;
    TextureId glyph_texture(int page) override;

private:
    SDL_Renderer* r_;
    std::vector<TextureId> glyph_tex_;  // one per glyph page
    std::vector<SDL_Texture*> textures_;

    TextureId add_texture(SDL_Texture* t);
    GlyphCache& cache();
};
