#pragma once
#include "platform/core/glyph_bitmap.h"

// The glyph at half its size, each pixel the mean of a two by two block: text shrunk by its
// transform (popping in) is drawn from these, which cost a small fraction of rendering the
// glyph again at the smaller size. The blocks line up with the pen, so the halved glyph sits
// where the full one would.
void halve(const GlyphBitmap& in, GlyphBitmap& out);

// Places a glyph (level 0) and levels 1 to `levels`, each halving the one before, for each level
// that wanted(level) says is missing; false as soon as place(level, bitmap) finds no room.
// a and b are working space and end up holding halvings.
template <class Wanted, class Place>
bool place_halvings(const GlyphBitmap& rest, int levels, GlyphBitmap& a, GlyphBitmap& b, Wanted wanted, Place place) {
    if (wanted(0) && !place(0, rest)) return false;
    const GlyphBitmap* from = &rest;
    for (int level = 1; level <= levels; ++level) {
        GlyphBitmap& to = from == &a ? b : a;
        halve(*from, to);
        if (wanted(level) && !place(level, to)) return false;
        from = &to;
    }
    return true;
}
