#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;
class SdlCanvas;
class DrawList;

// An in-memory screen drawn by SDL's software renderer: the same canvas code as the
// window, one view unit per pixel.
class SoftScreen {
public:
    SoftScreen(int w, int h);
    ~SoftScreen();
    SoftScreen(const SoftScreen&) = delete;
    SoftScreen& operator=(const SoftScreen&) = delete;

    bool ok() const { return canvas_ != nullptr; }
    SdlCanvas& canvas() { return *canvas_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Off: frames are tessellated but never rasterised.
    void set_raster(bool on);
    // Clear to transparent instead, and write the PNG with straight alpha.
    void set_transparent(bool on) { transparent_ = on; }
    // Clears to opaque black (unless rasterising is off) and starts a canvas frame.
    void begin_frame();
    void end_frame();
    // Rasterises a draw list kept from an earlier frame, as that frame would have been.
    void rasterise(const DrawList& dl);
    // 0xAARRGGBB at a pixel; 0 outside.
    uint32_t pixel(int x, int y) const;
    bool same_pixels(const SoftScreen& o) const;
    bool write_png(const std::string& path) const;

private:
    int w_, h_;
    SDL_Surface* surf_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    bool raster_ = true;
    bool transparent_ = false;
};
