#include "platform/core/tess_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/turn_table.h"

namespace {
constexpr float TAU = 6.28318531f;
constexpr int MAX_PX = 320;

// Next code point of UTF-8 text; malformed bytes come out as '?'.
uint32_t next_cp(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) return '?';
    uint32_t cp = c & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}

int px_size(float size) { return std::clamp(static_cast<int>(std::lround(size)), 2, MAX_PX); }

// How many times text shrunk by its transform (popping in) halves its resting bitmap: down to the
// smallest halving still at least want, so it is never minified more than twofold, and never
// below a few pixels.
constexpr float MIN_LEVEL_PX = 6.0f;
int halvings(float rest, float want) {
    int n = 0;
    for (float level = rest; level * 0.5f >= want && level * 0.5f >= MIN_LEVEL_PX; level *= 0.5f) ++n;
    return n;
}

// Outline widths are bucketed like the sizes, and scale with them: k is the transform's scale
// in output pixels, px the bitmap size.
constexpr int MAX_OUTLINE_PX = 64;
int outline_px(float outline, float size, int px, float k) {
    float bucket = static_cast<float>(px) / std::max(size * k, 1.0f);
    int o = std::max(1, static_cast<int>(std::lround(outline * k * bucket)));
    return std::min(o, MAX_OUTLINE_PX);
}

// The outline width at that bitmap size rounded the other way when it lands on half a pixel,
// where the transform's scale tips the rounding either way; otherwise o itself.
int other_rounding(float outline, float size, int px, int o) {
    const float v = outline * static_cast<float>(px) / size;
    const float below = std::floor(v);
    if (std::fabs(v - below - 0.5f) >= 1e-3f) return o;
    const int lo = std::max(1, static_cast<int>(below)), hi = std::min(MAX_OUTLINE_PX, static_cast<int>(below) + 1);
    return o == lo ? hi : lo;
}

// Bitmap sizes for text as it lands on screen. Zooming stamps and pop-ups pass through
// dozens of sizes; above small sizes they share buckets a few percent apart, so the cache
// stays warm and the slight stretch of a glyph is invisible.
int raster_px(float size) {
    int px = px_size(size);
    int step = px <= 28 ? 1 : px <= 56 ? 2 : px <= 112 ? 4 : px <= 224 ? 8 : 16;
    return std::clamp((px + step / 2) / step * step, 2, MAX_PX);
}
}  // namespace

// The busiest frames reach some 25,000 vertices and 95,000 indices; half as much again up front
// means no frame grows the lists.
constexpr int RESERVED_VERTICES = 40000, RESERVED_INDICES = 144000, RESERVED_POINTS = 512;
constexpr size_t RESERVED_NESTING = 32;

TessCanvas::TessCanvas(std::unique_ptr<GlyphSource> glyphs) : glyphs_(std::move(glyphs)) {
    dl_.reserve(RESERVED_VERTICES, RESERVED_INDICES, RESERVED_POINTS);
    pts_.reserve(RESERVED_POINTS);
    stack_.reserve(RESERVED_NESTING);
    stack_.push_back(base_);
}

TessCanvas::~TessCanvas() = default;

bool TessCanvas::load_font(const std::string& path) { return glyphs_->load(path); }

void TessCanvas::begin_frame(float scale, Vec2 offset) {
    base_ = Xf{scale, 0, 0, scale, offset.x, offset.y};
    stack_.assign(1, base_);
    dl_.clear();
    prepare_left_ = prepare_budget_;
}

void TessCanvas::set_pixel_ratio(float r) {
    ratio_ = r > 0.0f ? r : 1.0f;
    dl_.aa = 1.0f / ratio_;
}

void TessCanvas::end_frame() {
    submit();
    stack_.assign(1, base_);
    ++stats_.frames;
}

void TessCanvas::submit() {
    stats_.vertices += static_cast<long long>(dl_.vtx.size());
    stats_.indices += static_cast<long long>(dl_.idx.size());
    for (const DrawBatch& b : dl_.batches)
        if (b.count > 0) ++stats_.batches;
    if (keep_) {
        keep_->vtx = dl_.vtx;
        keep_->idx = dl_.idx;
        keep_->batches = dl_.batches;
    }
    if (raster_) flush(dl_);
    dl_.clear();
}

void TessCanvas::paint_detached(const std::function<void(Canvas&)>& paint) {
    std::vector<Xf> saved_stack = stack_;
    Xf saved_base = base_;
    bool saved_raster = raster_, saved_tess = tessellate_;
    float saved_ratio = ratio_;
    DrawList* saved_keep = keep_;
    keep_ = nullptr;
    raster_ = true;
    tessellate_ = true;
    set_pixel_ratio(1.0f);
    base_ = Xf{};
    stack_.assign(1, base_);
    paint(*this);
    submit();
    stack_ = saved_stack;
    base_ = saved_base;
    raster_ = saved_raster;
    tessellate_ = saved_tess;
    keep_ = saved_keep;
    set_pixel_ratio(saved_ratio);
}

void TessCanvas::texture_region(TextureId tex, Rect src, Rect dst, Color tint) {
    Vec2 size = tessellate_ ? texture_size(tex) : Vec2{};
    if (size.x <= 0.0f || size.y <= 0.0f || dst.w == 0.0f || dst.h == 0.0f) return;
    Vec2 p[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    const Vec2* q = map(p, 4);
    Vec2 corners[4] = {q[0], q[1], q[2], q[3]};
    float u0 = src.x / size.x, v0 = src.y / size.y;
    float u1 = (src.x + src.w) / size.x, v1 = (src.y + src.h) / size.y;
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    dl_.set_texture(tex);
    dl_.quad(corners, uv, tint);
}

Vec2 TessCanvas::to_view(Vec2 px) const {
    float s = base_.a != 0.0f ? base_.a : 1.0f;
    return {(px.x - base_.tx) / s, (px.y - base_.ty) / s};
}

void TessCanvas::push(Vec2 o, float angle, float sx, float sy) {
    const Xf& p = xf();
    float cs = std::cos(angle), sn = std::sin(angle);
    Xf l{cs * sx, sn * sx, -sn * sy, cs * sy, o.x, o.y};
    Xf n;
    n.a = p.a * l.a + p.c * l.b;
    n.b = p.b * l.a + p.d * l.b;
    n.c = p.a * l.c + p.c * l.d;
    n.d = p.b * l.c + p.d * l.d;
    n.tx = p.a * l.tx + p.c * l.ty + p.tx;
    n.ty = p.b * l.tx + p.d * l.ty + p.ty;
    stack_.push_back(n);
}

void TessCanvas::pop() {
    if (stack_.size() > 1) stack_.pop_back();
}

float TessCanvas::xf_scale() const {
    const Xf& m = xf();
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

const Vec2* TessCanvas::map(const Vec2* p, int n) {
    pts_.resize(static_cast<size_t>(std::max(n, 0)));
    const Xf& m = xf();
    for (int i = 0; i < n; ++i) pts_[i] = m.apply(p[i]);
    return pts_.data();
}

void TessCanvas::fill_poly(const Vec2* pts, int n, Color c) {
    if (!tessellate_ || n < 3 || c.a <= 0.0f) return;
    dl_.set_texture(0);
    dl_.fill_concave(map(pts, n), n, c);
}

void TessCanvas::fill_under_outline(const Vec2* pts, int n, Color c, float outline) {
    // The outline's opaque core must reach a device pixel past the fill's hard edge.
    if (outline * xf_scale() * ratio_ < 2.0f) return fill_poly(pts, n, c);
    if (!tessellate_ || n < 3 || c.a <= 0.0f) return;
    dl_.set_texture(0);
    dl_.fill_concave(map(pts, n), n, c, false);
}

void TessCanvas::polyline(const Vec2* pts, int n, float width, Color c, bool closed) {
    if (!tessellate_ || n < 1 || c.a <= 0.0f) return;
    dl_.set_texture(0);
    dl_.stroke(map(pts, n), n, width * xf_scale(), c, closed, true);
}

void TessCanvas::segment(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 p[2] = {a, b};
    polyline(p, 2, width, c, false);
}

void TessCanvas::disc(Vec2 centre, float r, Color c) {
    if (!tessellate_ || r <= 0.0f || c.a <= 0.0f) return;
    float rp = r * xf_scale() * ratio_;
    int n = std::clamp(static_cast<int>(rp * 0.6f) + 10, 10, 96);
    pts_.resize(n);
    const Xf& m = xf();
    static const TurnTable turns(TAU, 96);
    const Vec2* dir = turns.of(n);
    for (int i = 0; i < n; ++i) pts_[i] = m.apply(centre + dir[i] * r);
    dl_.set_texture(0);
    dl_.fill_convex(pts_.data(), n, c);
}

void TessCanvas::arc(Vec2 centre, float r, float a0, float a1, float width, Color c, int segments) {
    if (!tessellate_ || r <= 0.0f || c.a <= 0.0f || width <= 0.0f || a1 == a0) return;
    float span = a1 - a0;
    bool full = std::fabs(span) >= TAU - 1e-4f;
    float rp = r * xf_scale() * ratio_;
    int n = segments > 0 ? segments
                         : std::clamp(static_cast<int>(std::fabs(full ? TAU : span) * rp / 4.0f) + 4, 4, 128);
    int pts = full ? n : n + 1;
    pts_.resize(pts);
    const Xf& m = xf();
    float step = (full ? TAU : span) / static_cast<float>(n);
    for (int i = 0; i < pts; ++i) {
        float a = a0 + step * static_cast<float>(i);
        pts_[i] = m.apply(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    dl_.set_texture(0);
    dl_.stroke(pts_.data(), pts, width * xf_scale(), c, full, false);
}

void TessCanvas::rect(Rect r, Color c) {
    if (!tessellate_ || r.w <= 0.0f || r.h <= 0.0f || c.a <= 0.0f) return;
    Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    dl_.set_texture(0);
    dl_.fill_convex(map(p, 4), 4, c);
}

float TessCanvas::measure_view(std::string_view s, float size) {
    if (!glyphs_->loaded() || size <= 0.0f) return 0.0f;
    int px = px_size(size);
    float k = size / static_cast<float>(px);
    int total = 0;
    for (size_t i = 0; i < s.size();) total += glyphs_->advance(next_cp(s, i), px);
    return static_cast<float>(total) * k;
}

float TessCanvas::measure(const std::string& s, float size) { return measure_view(s, size); }

TessCanvas::GlyphSize TessCanvas::glyph_size(float size) const {
    // Text that its own transform grows or shrinks (pops popping up, stamps slamming down)
    // would ask for a new bitmap size nearly every frame. Grown text is stretched from its
    // resting size and shrunk text is drawn from halvings of it, so animations add no sizes.
    const float scale = xf_scale() * ratio_, base = std::fabs(base_.a) * ratio_;
    const float want = size * scale, rest = size * base;
    if (base <= 0.0f || std::fabs(scale - base) <= 0.01f * base) return {raster_px(want), 0};
    return {raster_px(rest), want >= rest ? 0 : halvings(rest, want)};
}

bool TessCanvas::has_levels(uint32_t cp, int px, int outline, int levels) const {
    for (int level = 0; level <= levels; ++level)
        if (!glyphs_->has(cp, px, outline, level) || (outline > 0 && !glyphs_->has(cp, px, 0, level))) return false;
    return true;
}

bool TessCanvas::prepare_text(const std::string& chars, float size, float outline, bool pops_in) {
    if (!tessellate_ || !glyphs_->loaded() || size <= 0.0f || base_.a == 0.0f) return true;
    const float k = std::fabs(base_.a) * ratio_;
    const float rest = size * k;
    glyphs_->open_spare_page();
    // Layout takes advances at the size in view units, whatever the glyphs are drawn at.
    const int layout_px = px_size(size);
    for (size_t i = 0; i < chars.size();) glyphs_->advance(next_cp(chars, i), layout_px);
    const int px = raster_px(rest);
    const int levels = pops_in ? halvings(rest, 0.0f) : 0;
    const int o = outline > 0.0f ? outline_px(outline, size, px, k) : 0;
    // An outline of exactly half a pixel over rounds either way under a pop's changing
    // scale, so both widths are readied.
    const int widths[2] = {o, o > 0 ? other_rounding(outline, size, px, o) : o};
    bool ready = true;
    for (int w : widths) {
        for (size_t i = 0; i < chars.size();) {
            const uint32_t cp = next_cp(chars, i);
            if (has_levels(cp, px, w, levels)) continue;
            if (prepare_left_ <= 0) return false;
            // A fresh page may open, but none is emptied to make room: what is on screen matters more.
            if (glyphs_->full() && (!glyphs_->can_grow() || glyphs_->make_room())) return false;
            --prepare_left_;
            glyphs_->get(cp, px, w, levels);
            ready = ready && glyphs_->has(cp, px, w, levels);
        }
    }
    return ready;
}

void TessCanvas::glyph_run(std::string_view s, Vec2 pos, float size, Color col, int outline_px, GlyphSize at) {
    const float scale = xf_scale() * ratio_;
    if (scale <= 0.0f) return;
    const int px0 = px_size(size);  // advances at the size text is laid out in
    const float k = size * static_cast<float>(1 << at.level) / static_cast<float>(at.px);
    const float k0 = size / static_cast<float>(px0);
    const Xf& m = xf();
    const bool upright = m.b == 0.0f && m.c == 0.0f && m.a > 0.0f && m.d > 0.0f;
    const float inv = 1.0f / static_cast<float>(glyphs_->page_size());
    float pen = pos.x;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = next_cp(s, i);
        const Glyph* g = glyphs_->get(cp, at.px, outline_px, at.level);
        if (!g && glyphs_->full()) {
            // Out of room: draw what refers to the glyphs about to go, then refill a page.
            submit();
            if (glyphs_->make_room()) ++stats_.glyph_resets;
            g = glyphs_->get(cp, at.px, outline_px, at.level);
        }
        if (g && g->w > 0) {
            dl_.set_texture(glyph_texture(g->page));
            Vec2 tl{pen + static_cast<float>(g->ox) * k, pos.y + static_cast<float>(g->oy) * k};
            Vec2 br = tl + Vec2{static_cast<float>(g->w) * k, static_cast<float>(g->h) * k};
            Vec2 q[4];
            if (upright) {
                // Texel-exact placement keeps small text crisp.
                Vec2 a = m.apply(tl);
                a = Vec2{std::round(a.x * ratio_), std::round(a.y * ratio_)} / ratio_;
                float w = static_cast<float>(g->w) * k * m.a, h = static_cast<float>(g->h) * k * m.d;
                w = std::round(w * ratio_) / ratio_, h = std::round(h * ratio_) / ratio_;
                q[0] = a, q[1] = {a.x + w, a.y}, q[2] = {a.x + w, a.y + h}, q[3] = {a.x, a.y + h};
            } else {
                q[0] = m.apply(tl), q[1] = m.apply({br.x, tl.y}), q[2] = m.apply(br), q[3] = m.apply({tl.x, br.y});
            }
            float u0 = static_cast<float>(g->x) * inv, v0 = static_cast<float>(g->y) * inv;
            float u1 = static_cast<float>(g->x + g->w) * inv, v1 = static_cast<float>(g->y + g->h) * inv;
            Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            dl_.quad(q, uv, col);
        }
        pen += static_cast<float>(glyphs_->advance(cp, px0)) * k0;
    }
}

void TessCanvas::text(const std::string& s, Vec2 pos, float size, Color fill, TextAlign align, float outline,
                     Color ink) {
    if (!tessellate_ || !glyphs_->loaded() || s.empty() || size <= 0.0f) return;
    if (align != TextAlign::Left) {
        float w = measure_view(s, size);
        pos.x -= align == TextAlign::Centre ? w * 0.5f : w;
    }
    const GlyphSize at = glyph_size(size);
    if (outline > 0.0f && ink.a > 0.0f)
        glyph_run(s, pos, size, ink, outline_px(outline, size, at.px, xf_scale() * ratio_), at);
    if (fill.a > 0.0f) glyph_run(s, pos, size, fill, 0, at);
}

float TessCanvas::text_wrapped(const std::string& s, Vec2 pos, float width, float size, Color fill, TextAlign align,
                              float outline, Color ink, float line_gap) {
    std::string_view all(s);
    const float step = size * line_gap;
    float y = pos.y;
    int lines = 0;
    float ax = align == TextAlign::Left ? pos.x : align == TextAlign::Centre ? pos.x + width * 0.5f : pos.x + width;
    auto emit = [&](std::string_view line) {
        text(std::string(line), {ax, y}, size, fill, align, outline, ink);
        y += step;
        ++lines;
    };
    size_t para = 0;
    while (para <= all.size()) {
        size_t nl = all.find('\n', para);
        std::string_view p = all.substr(para, nl == std::string_view::npos ? std::string_view::npos : nl - para);
        // Greedy fill: take words while the line still fits; a lone word wider than the box stands alone.
        size_t start = p.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            ++lines;
            y += step;
            start = p.size();
        }
        while (start < p.size()) {
            size_t fit = std::min(p.find(' ', start), p.size());
            while (fit < p.size()) {
                size_t next = p.find_first_not_of(' ', fit);
                if (next == std::string_view::npos) break;
                size_t end = std::min(p.find(' ', next), p.size());
                if (measure_view(p.substr(start, end - start), size) > width) break;
                fit = end;
            }
            emit(p.substr(start, fit - start));
            start = std::min(p.find_first_not_of(' ', fit), p.size());
        }
        if (nl == std::string_view::npos) break;
        para = nl + 1;
    }
    return static_cast<float>(lines) * step;
}


void TessCanvas::unpremultiply(std::vector<unsigned char>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = a == 0 ? 0 : static_cast<unsigned char>(std::min(255u, rgba[i + c] * 255u / a));
    }
}
