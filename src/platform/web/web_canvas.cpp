/*
 * Draws the triangle lists that TessCanvas builds, using one shader program, one vertex buffer and
 * one index buffer. A context must be current before the canvas is constructed, since construction
 * creates the GL objects. Glyph pages and offscreen pictures share one texture table, whose ids
 * are the index plus one. The size in target_w_ and target_h_ belongs to whichever framebuffer is
 * bound; flush passes it to the vertex shader, so the two have to change together.
 */
#include "platform/web/web_canvas.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>

#include "platform/web/make_gl_texture.h"
#include "platform/web/stb_glyphs.h"

namespace {
// Glyphs the warm-up before a round may render a frame.
constexpr int WEB_PREPARE_GLYPHS = 16;
// Turns pixels with y downwards into clip space with y upwards: on a target 720 wide, x = 360
// lands at 0, and y = 0 lands at 1, the top edge.
const char* const VERTEX = R"(
attribute vec2 a_pos;
attribute vec4 a_col;
attribute vec2 a_uv;
uniform vec2 u_size;
varying vec4 v_col;
varying vec2 v_uv;
void main() {
    v_col = a_col;
    v_uv = a_uv;
    gl_Position = vec4(a_pos.x / u_size.x * 2.0 - 1.0, 1.0 - a_pos.y / u_size.y * 2.0, 0.0, 1.0);
}
)";
// Texel times vertex colour: the white texel leaves a plain shape's colour alone, and a glyph
// texel, white with its coverage as alpha, only scales the opacity.
const char* const FRAGMENT = R"(
precision mediump float;
uniform sampler2D u_tex;
varying vec4 v_col;
varying vec2 v_uv;
void main() { gl_FragColor = v_col * texture2D(u_tex, v_uv); }
)";

// A shader that fails to compile is still returned; linking then fails, and setup handles that in
// one place.
GLuint compile(GLenum kind, const char* text) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "skrumble: shader: %s\n", log);
    }
    return s;
}

}  // namespace

bool WebCanvas::create_context() {
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    // An opaque canvas keeps the page behind from showing through wherever drawing leaves alpha
    // below 1.
    a.alpha = EM_FALSE;
    a.depth = EM_FALSE;
    a.stencil = EM_FALSE;
    a.antialias = EM_FALSE;  // the fringe already smooths every edge
    a.premultipliedAlpha = EM_FALSE;
    a.majorVersion = 2;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context("#canvas", &a);
    bool two = ctx > 0;
    if (!two) {
        a.majorVersion = 1;
        ctx = emscripten_webgl_create_context("#canvas", &a);
    }
    if (ctx <= 0 || emscripten_webgl_make_context_current(ctx) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    // flush draws with 32-bit indices, which WebGL 2 has built in and WebGL 1 offers only through
    // this extension.
    return two || emscripten_webgl_enable_extension(ctx, "OES_element_index_uint");
}

WebCanvas::WebCanvas() : TessCanvas(std::make_unique<StbGlyphs>()) {
    // A phone renders glyphs several times slower than a desktop: a few a frame keep menus smooth.
    set_prepare_budget(WEB_PREPARE_GLYPHS);
    setup();
}

WebCanvas::~WebCanvas() {
    for (const Tex& t : textures_)
        if (t.gl) glDeleteTextures(1, &t.gl);
}

StbGlyphs& WebCanvas::stb() { return static_cast<StbGlyphs&>(glyphs()); }

void WebCanvas::setup() {
    GLuint vs = compile(GL_VERTEX_SHADER, VERTEX), fs = compile(GL_FRAGMENT_SHADER, FRAGMENT);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // flush addresses the attributes as 0, 1 and 2. Bindings only take effect at the next link, so
    // they must stand before it.
    glBindAttribLocation(p, 0, "a_pos");
    glBindAttribLocation(p, 1, "a_col");
    glBindAttribLocation(p, 2, "a_uv");
    glLinkProgram(p);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "skrumble: the drawing program does not link\n");
        // program_ stays 0, which makes ok() false and turns flush and read_offscreen away.
        return;
    }
    program_ = p;
    glUseProgram(p);
    u_size_ = glGetUniformLocation(p, "u_size");
    // Uniforms are set on the program in use, so this must follow glUseProgram. Unit 0 is the one
    // flush activates.
    glUniform1i(glGetUniformLocation(p, "u_tex"), 0);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = make_gl_texture(1, 1, GL_RGBA, white);
    glEnable(GL_BLEND);
    // Straight alpha like SDL_BLENDMODE_BLEND; the alpha channel adds up the way SDL's does.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

TextureId WebCanvas::add_texture(unsigned gl, int w, int h) {
    textures_.push_back({gl, w, h});
    // The size after the push is the id: the first texture gets 1, and 0 is left to mean no
    // texture.
    return static_cast<TextureId>(textures_.size());
}

TextureId WebCanvas::glyph_texture(int page) {
    // Pages are registered on first use and in order, so glyph_tex_ can be indexed by page. With
    // one page registered and page 2 of 3 asked for, pages 1 and 2 are both added. A page the
    // glyph source does not have gives 0.
    while (static_cast<int>(glyph_tex_.size()) <= page && static_cast<int>(glyph_tex_.size()) < stb().pages()) {
        int s = stb().page_size();
        glyph_tex_.push_back(add_texture(stb().gl_texture(static_cast<int>(glyph_tex_.size())), s, s));
    }
    return page < static_cast<int>(glyph_tex_.size()) ? glyph_tex_[static_cast<size_t>(page)] : 0;
}

Vec2 WebCanvas::texture_size(TextureId tex) {
    if (tex <= 0 || tex > static_cast<int>(textures_.size())) return {};
    const Tex& t = textures_[static_cast<size_t>(tex - 1)];
    return {static_cast<float>(t.w), static_cast<float>(t.h)};
}

void WebCanvas::begin_screen(int w, int h) {
    target_w_ = w;
    target_h_ = h;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WebCanvas::flush(const DrawList& dl) {
    if (!program_ || dl.idx.empty()) return;
    glUseProgram(program_);
    glUniform2f(u_size_, static_cast<float>(target_w_), static_cast<float>(target_h_));
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The buffers are filled anew on each flush, so nothing from an earlier list needs to be kept.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl.vtx.size() * sizeof(DrawVertex)), dl.vtx.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl.idx.size() * sizeof(int)), dl.idx.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    glActiveTexture(GL_TEXTURE0);
    for (const DrawBatch& b : dl.batches) {
        if (b.count == 0) continue;
        // Batches with id 0 or an unknown id fall back to the white texel and show their plain
        // vertex colour.
        GLuint t = white_;
        if (b.texture > 0 && b.texture <= static_cast<int>(textures_.size()))
            t = textures_[static_cast<size_t>(b.texture - 1)].gl;
        glBindTexture(GL_TEXTURE_2D, t);
        // With an index buffer bound, the last argument is an offset in bytes: a batch whose first
        // index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.first) * sizeof(int)));
    }
}

// Paints into a temporary texture and reads it back with the top row first. The colours come out
// multiplied by their alpha, because blending onto a transparent ground leaves them so.
bool WebCanvas::read_offscreen(int w, int h, const std::function<void(Canvas&)>& paint,
                               std::vector<unsigned char>& rgba) {
    rgba.clear();
    if (w <= 0 || h <= 0 || !program_) return false;
    // Must come before the framebuffer changes: whatever this passes to flush is drawn into the
    // target bound at that moment.
    submit();
    GLuint target = make_gl_texture(w, h, GL_RGBA, nullptr);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<unsigned char> px;
    const int saved_w = target_w_, saved_h = target_h_;
    if (complete) {
        target_w_ = w;
        target_h_ = h;
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        paint_detached(paint);
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // Has to happen while the temporary framebuffer is still bound. Rows of four-byte pixels
        // fit GL's default packing, so the buffer needs no padding.
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    // Runs whether or not the framebuffer was complete, so that later drawing finds the screen,
    // its size and its viewport again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &target);
    target_w_ = saved_w;
    target_h_ = saved_h;
    glViewport(0, 0, target_w_, target_h_);
    if (!complete) return false;
    // GL reads bottom row first.
    rgba.resize(px.size());
    // With h = 3, output row 0 is copied from row 2 of what GL gave.
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(px.data() + static_cast<size_t>(h - 1 - y) * row, row, rgba.data() + static_cast<size_t>(y) * row);
    return true;
}

TextureId WebCanvas::render_offscreen(int w, int h, const std::function<void(Canvas&)>& paint) {
    std::vector<unsigned char> img;
    if (!read_offscreen(w, h, paint, img)) return 0;
    // flush multiplies by alpha when the picture is drawn, so it must not be multiplied already.
    // White at half opacity reads back as 0.5; left so, it would add 0.25 instead of 0.5.
    unpremultiply(img);
    return add_texture(make_gl_texture(w, h, GL_RGBA, img.data()), w, h);
}
