#include "platform/web/stb_glyphs.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {
uint64_t key(uint32_t cp, int px, int outline) {
    return (static_cast<uint64_t>(cp) << 32) | (static_cast<uint64_t>(px) << 8) | static_cast<uint64_t>(outline);
}
}  // namespace

StbGlyphs::StbGlyphs() {
    if (new_page()) start_page(0);
}

StbGlyphs::~StbGlyphs() {
    for (unsigned t : pages_) glDeleteTextures(1, &t);
}

bool StbGlyphs::load(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> bytes;
    unsigned char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    auto info = std::make_unique<stbtt_fontinfo>();
    if (bytes.empty() || !stbtt_InitFont(info.get(), bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return false;
    data_ = std::move(bytes);
    // stbtt keeps pointers into the bytes, which moved with the vector's buffer untouched.
    info->data = data_.data();
    font_ = std::move(info);
    glyphs_.clear();
    advances_.clear();
    for (int p = 0; p < pages(); ++p) clear_page(p);
    start_page(0);
    return true;
}

float StbGlyphs::scale(int px) const { return stbtt_ScaleForMappingEmToPixels(font_.get(), static_cast<float>(px)); }

bool StbGlyphs::new_page() {
    GLuint t = 0;
    glGenTextures(1, &t);
    if (!t) return false;
    glBindTexture(GL_TEXTURE_2D, t);
    // Bucketed sizes stretch glyphs a little, and turned text samples between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // White with the coverage as alpha; WebGL starts a texture out transparent.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, SIZE, SIZE, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, nullptr);
    pages_.push_back(t);
    return true;
}

void StbGlyphs::clear_page(int page) {
    // Clear to transparent so stale glyphs never bleed into new neighbours.
    std::vector<unsigned char> zero(static_cast<size_t>(SIZE) * 64 * 2, 0);
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(page)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < SIZE; y += 64)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, SIZE, 64, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, zero.data());
}

void StbGlyphs::start_page(int page) {
    page_ = page;
    packer_.reset();
}

bool StbGlyphs::make_room() {
    if (pages() < MAX_PAGES && new_page()) {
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

int StbGlyphs::advance(uint32_t cp, int px) {
    uint64_t k = key(cp, px, 0);
    auto it = advances_.find(k);
    if (it != advances_.end()) return it->second;
    int adv = px / 2;
    if (font_) {
        int units = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(font_.get(), static_cast<int>(cp), &units, &lsb);
        adv = static_cast<int>(std::lround(static_cast<float>(units) * scale(px)));
    }
    advances_[k] = adv;
    return adv;
}

bool StbGlyphs::rasterise(uint32_t cp, int px, int outline, std::vector<unsigned char>& cov, int& w, int& h, int& ox,
                          int& oy) {
    const float s = scale(px);
    const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(cp));
    if (glyph == 0 || stbtt_IsGlyphEmpty(font_.get(), glyph)) return false;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(font_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
    w = x1 - x0;
    h = y1 - y0;
    if (w <= 0 || h <= 0) return false;
    std::vector<unsigned char>& plain = outline > 0 ? plain_ : cov;
    plain.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    stbtt_MakeGlyphBitmap(font_.get(), plain.data(), w, h, w, s, s, glyph);
    ox = x0;
    oy = y0;
    if (outline <= 0) return true;
    // The outline grows from the plain glyph, as on the desktop.
    const int pad = outliner_.grow(plain.data(), w, h, w, outline, cov);
    w += 2 * pad;
    h += 2 * pad;
    ox -= pad;
    oy -= pad;
    return true;
}

bool StbGlyphs::has(uint32_t cp, int px, int outline) const { return glyphs_.count(key(cp, px, outline)) > 0; }

const Glyph* StbGlyphs::get(uint32_t cp, int px, int outline) {
    uint64_t k = key(cp, px, outline);
    auto it = glyphs_.find(k);
    if (it != glyphs_.end()) return &it->second;
    if (packer_.full() || pages_.empty() || !font_) return nullptr;
    Glyph g;
    std::vector<unsigned char> cov;
    int w = 0, h = 0, ox = 0, oy = 0;
    // Spaces and glyphs the font lacks draw nothing but still advance.
    ++rendered_;
    if (!rasterise(cp, px, outline, cov, w, h, ox, oy) || w + 2 > SIZE || h + 2 > SIZE)
        return &glyphs_.emplace(k, g).first->second;
    if (!packer_.fit(w, h, g.x, g.y)) return nullptr;
    g.w = w;
    g.h = h;
    g.page = page_;
    g.ox = ox;
    g.oy = oy;
    rgba_.resize(cov.size() * 2);
    for (size_t i = 0; i < cov.size(); ++i) {
        rgba_[2 * i] = 255;
        rgba_[2 * i + 1] = cov[i];
    }
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(page_)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, g.x, g.y, w, h, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, rgba_.data());
    return &glyphs_.emplace(k, g).first->second;
}
