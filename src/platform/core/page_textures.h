#pragma once
#include "platform/core/glyph_bitmap.h"

// The textures behind glyph pages, as a backend keeps them: GlyphPages decides when a page is
// opened and where a glyph goes, the backend makes the texture and uploads the pixels.
class PageTextures {
public:
    virtual ~PageTextures() = default;
    // Appends a page's texture, the spare one when there is one; false when none could be made.
    virtual bool add_page() = 0;
    // Makes the next page's texture ahead of need, unless one is waiting already.
    virtual void make_spare() = 0;
    // Writes the coverage with its top-left corner at (x, y) of the page, and clears the pixel
    // around it: all that filtering reads beyond it, so a page never needs clearing whole.
    virtual void upload(int page, int x, int y, const GlyphBitmap& b) = 0;
};
