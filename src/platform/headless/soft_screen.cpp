/*
 * Gives a canvas an in-memory surface to draw on through SDL's software renderer, and reads that
 * surface back as single pixels, a comparison or a PNG. Surface, renderer and canvas are built in
 * that order, each on the one before; if a step fails canvas_ stays null and the frame methods do
 * nothing. A live frame runs from begin_frame to end_frame, while rasterise clears, draws and
 * presents a kept list in one call.
 */
#include "platform/headless/soft_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

// The one definition of the PNG writer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/sdl/sdl_canvas.h"

SoftScreen::SoftScreen(int w, int h) : w_(w), h_(h) {
    surf_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf_) return;
    r_ = SDL_CreateSoftwareRenderer(surf_);
    if (!r_) return;
    canvas_ = std::make_unique<SdlCanvas>(r_);
}

// Teardown reverses construction: the canvas uses the renderer and the renderer draws into the
// surface, so each goes before the thing it depends on.
SoftScreen::~SoftScreen() {
    canvas_.reset();
    if (r_) SDL_DestroyRenderer(r_);
    if (surf_) SDL_FreeSurface(surf_);
}

void SoftScreen::set_raster(bool on) {
    raster_ = on;
    if (canvas_) canvas_->set_raster(on);
}

void SoftScreen::begin_frame() {
    if (!canvas_) return;
    if (raster_) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, transparent_ ? 0 : 255);
        SDL_RenderClear(r_);
    }
    canvas_->begin_frame();
}

void SoftScreen::end_frame() {
    if (!canvas_) return;
    canvas_->end_frame();
    if (raster_) SDL_RenderPresent(r_);
}

// raster_ is not consulted here: HeadlessHost turns it off while sampling, and the kept frames
// must still be cleared and presented.
void SoftScreen::rasterise(const DrawList& dl) {
    if (!canvas_) return;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, transparent_ ? 0 : 255);
    SDL_RenderClear(r_);
    canvas_->rasterise(dl);
    SDL_RenderPresent(r_);
}

uint32_t SoftScreen::pixel(int x, int y) const {
    if (!surf_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    // Rows lie pitch bytes apart, which can be more than w_ * 4.
    const auto* row = static_cast<const uint8_t*>(surf_->pixels) + static_cast<size_t>(y) * surf_->pitch;
    uint32_t p;
    std::memcpy(&p, row + static_cast<size_t>(x) * 4, 4);
    return p;
}

bool SoftScreen::same_pixels(const SoftScreen& o) const {
    if (!surf_ || !o.surf_ || w_ != o.w_ || h_ != o.h_) return false;
    for (int y = 0; y < h_; ++y) {
        const auto* a = static_cast<const uint8_t*>(surf_->pixels) + static_cast<size_t>(y) * surf_->pitch;
        const auto* b = static_cast<const uint8_t*>(o.surf_->pixels) + static_cast<size_t>(y) * o.surf_->pitch;
        // Compares alpha as well as colour, but leaves out any padding at the end of a row.
        if (std::memcmp(a, b, static_cast<size_t>(w_) * 4) != 0) return false;
    }
    return true;
}

bool SoftScreen::write_png(const std::string& path) const {
    if (!surf_) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(w_) * h_ * 4);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            uint32_t p = pixel(x, y);
            uint8_t* d = &rgba[(static_cast<size_t>(y) * w_ + x) * 4];
            // PNG wants the bytes as red, green, blue, alpha: 0x80402010 is stored as 64, 32, 16,
            // 128.
            d[0] = (p >> 16) & 0xff;
            d[1] = (p >> 8) & 0xff;
            d[2] = p & 0xff;
            d[3] = (p >> 24) & 0xff;
            // Blending onto a transparent screen leaves colours premultiplied.
            if (transparent_ && d[3] > 0 && d[3] < 255) {
                // Dividing by alpha undoes the premultiplying: 64, 32, 16 at alpha 128 become 127,
                // 63, 31. Alpha 0 is excluded above because it would divide by zero, and the cap
                // keeps a colour larger than its alpha from wrapping round.
                for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(std::min(255, d[k] * 255 / d[3]));
            }
        }
    }
    return stbi_write_png(path.c_str(), w_, h_, 4, rgba.data(), w_ * 4) != 0;
}
