#pragma once
#include <vector>

#include "content/item_kinds.h"

class Canvas;

// Paints every kind three times, one row per kind, into an offscreen canvas: three fixed
// hand-drawn frames (boil 0, 7, 14 with salts 11, 14, 17) at twice the authored size, or
// as large as fits the cell for the few kinds that would spill over.
class AtlasPainter {
public:
    std::vector<ItemKind> kinds;
    float cell = 48.0f;

    void draw(Canvas& cv) const;
};
