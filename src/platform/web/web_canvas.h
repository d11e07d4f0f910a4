#pragma once
#include <vector>

#include "platform/core/tess_canvas.h"

class StbGlyphs;

// The canvas on WebGL: the shared tessellation drawn as it is, one draw call per texture run,
// with the blending of the desktop renderer.
class WebCanvas final : public TessCanvas {
public:
    // Makes the page canvas's WebGL context current (WebGL 2, or 1 with 32-bit indices); false
    // when the browser has neither.
    static bool create_context();

    WebCanvas();
    ~WebCanvas() override;
    // False when the page has no WebGL.
    bool ok() const { return program_ != 0; }

    // Clears the screen's w x h pixels to black for a new frame.
    void begin_screen(int w, int h);
    Vec2 texture_size(TextureId tex) override;
    TextureId render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) override;
    bool read_offscreen(int w, int h, const std::function<void(Canvas&)>& paint, std::vector<unsigned char>& rgba) override;

protected:
    void flush(const DrawList& dl) override;
    TextureId glyph_texture(int page) override;

private:
    struct Tex {
        unsigned gl = 0;
        int w = 0, h = 0;
    };

    std::vector<Tex> textures_;
    std::vector<TextureId> glyph_tex_;
    unsigned program_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int u_size_ = -1;
    int target_w_ = 1, target_h_ = 1;

    StbGlyphs& stb();
    TextureId add_texture(unsigned gl, int w, int h);
    void setup();
};
