#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ports/canvas.h"
#include "platform/core/draw_list.h"
#include "platform/core/glyph_source.h"

// What the canvas did, summed since it was made.
struct CanvasStats {
    long long frames = 0;
    long long vertices = 0;
    long long indices = 0;
    long long batches = 0;
    long long glyph_resets = 0;  // times the glyph cache was full and emptied a page
};

// The canvas of every backend: every primitive is tessellated into one reused draw list in
// output pixels, text comes from a glyph source as textured quads, and the backend only hands
// the finished list to its renderer (flush) and keeps the textures.
class TessCanvas : public Canvas {
public:
    using Canvas::fill_poly;
    using Canvas::polyline;

    explicit TessCanvas(std::unique_ptr<GlyphSource> glyphs);
    ~TessCanvas() override;
    TessCanvas(const TessCanvas&) = delete;
    TessCanvas& operator=(const TessCanvas&) = delete;

    // Starts a frame whose view units map to output pixels by scale, then offset.
    void begin_frame(float scale = 1.0f, Vec2 offset = {});
    // Output pixels per unit that the renderer itself applies (SDL's logical size scaling):
    // fringes stay one real pixel wide and glyphs are rasterised at the size they show.
    void set_pixel_ratio(float r);
    // Submits what the frame drew (or drops it when rasterising is off).
    void end_frame();
    // Off: tessellate everything but never hand it to the renderer (fast headless runs).
    void set_raster(bool on) { raster_ = on; }
    // The next frames' lists are also copied into `into` as they are submitted (nullptr: not).
    void keep_frames(DrawList* into) { keep_ = into; }
    // Hands a list kept earlier to the renderer, as its frame would have been.
    void rasterise(const DrawList& dl) { flush(dl); }
    // Off: primitives do nothing at all and only text measuring works, for runs that need
    // neither pixels nor triangles (plain autopilot rounds).
    void set_tessellate(bool on) { tessellate_ = on; }
    // How many glyphs prepare_text may render in one frame: a slow device wants fewer.
    void set_prepare_budget(int glyphs) { prepare_budget_ = glyphs; }
    const CanvasStats& stats() const { return stats_; }
    long long glyphs_rendered() const { return glyphs_->rendered(); }
    // Output pixel to view unit under the frame's mapping.
    Vec2 to_view(Vec2 px) const;

    bool load_font(const std::string& path) override;
    void push(Vec2 origin, float angle, float sx, float sy) override;
    void pop() override;
    void fill_poly(const Vec2* pts, int n, Color c) override;
    void fill_under_outline(const Vec2* pts, int n, Color c, float outline) override;
    void polyline(const Vec2* pts, int n, float width, Color c, bool closed) override;
    void segment(Vec2 a, Vec2 b, float width, Color c) override;
    void disc(Vec2 centre, float r, Color c) override;
    void arc(Vec2 centre, float r, float a0, float a1, float width, Color c, int segments) override;
    void rect(Rect r, Color c) override;
    void text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign align, float outline,
              Color ink) override;
    float text_wrapped(const std::string& s, Vec2 pos, float width, float size, Color fill, TextAlign align,
                       float outline, Color ink, float line_gap) override;
    float measure(const std::string& s, float size) override;
    bool prepare_text(const std::string& chars, float size, float outline = 0.0f, bool pops_in = false) override;
    void texture_region(TextureId tex, Rect src, Rect dst, Color tint) override;

protected:
    // Draws the list's batches in order, blending like SDL_BLENDMODE_BLEND.
    virtual void flush(const DrawList& dl) = 0;
    // The texture holding a glyph page, made when a page is first asked for.
    virtual TextureId glyph_texture(int page) = 0;

    GlyphSource& glyphs() { return *glyphs_; }
    // Hands what is drawn so far to the renderer.
    void submit();
    // Runs paint on a fresh identity transform at one pixel per unit with everything on, submits
    // it, and puts the canvas back as it was; the backend points its renderer at the target first.
    void paint_detached(const std::function<void(Canvas&)>& paint);
    // Blending onto transparent black leaves colours premultiplied; undoes that in RGBA pixels so
    // a texture made of them blends like any other.
    static void unpremultiply(std::vector<unsigned char>& rgba);

private:
    // p' = (a x + c y + tx, b x + d y + ty)
    struct Xf {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    };

    std::unique_ptr<GlyphSource> glyphs_;
    DrawList dl_;
    std::vector<Xf> stack_;
    std::vector<Vec2> pts_;
    Xf base_;
    bool raster_ = true;
    bool tessellate_ = true;
    float ratio_ = 1.0f;
    CanvasStats stats_;

    const Xf& xf() const { return stack_.back(); }
    float xf_scale() const;
    const Vec2* map(const Vec2* p, int n);
    float measure_view(std::string_view s, float size);
    // The glyph bitmaps for text of that size under the current transform: their pixel size,
    // and how many times they are halved from it.
    struct GlyphSize {
        int px = 0, level = 0;
    };
    GlyphSize glyph_size(float size) const;
    // Whether a glyph and its levels down to `levels` are all on a page, with their fill.
    bool has_levels(uint32_t cp, int px, int outline, int levels) const;
    // Glyphs prepare_text may render a frame, and may still render this one: about five
    // milliseconds' worth here, so the half second a quick player spends on the title readies
    // nearly all of a round's text.
    int prepare_budget_ = 200;
    int prepare_left_ = 0;
    DrawList* keep_ = nullptr;
    void glyph_run(std::string_view s, Vec2 pos, float size, Color col, int outline_px, GlyphSize at);
};
