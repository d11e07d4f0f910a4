/*
 * Chooses an item's atlas cell from its salt and the shared boil counter, then copies it to the
 * canvas.
 */
#include "atlas/atlas_cells.h"

#include "crude/boil.h"

int atlas_variant(int salt, int boil) {
    int v = (salt + boil) % 3;
    // The remainder keeps the sum's sign: -1 % 3 is -1, which becomes 2.
    return v < 0 ? v + 3 : v;
}

Rect atlas_cell(int variant, int row) {
    return {static_cast<float>(variant) * ATLAS_CELL, static_cast<float>(row) * ATLAS_CELL, ATLAS_CELL, ATLAS_CELL};
}

void draw_atlas_item(Canvas& cv, TextureId atlas, int row, int salt, Vec2 p) {
    const float side = ATLAS_CELL * ATLAS_SHOW;
    cv.texture_region(atlas, atlas_cell(atlas_variant(salt, crude::boil), row),
                      {p.x - side / 2, p.y - side / 2, side, side});
}
