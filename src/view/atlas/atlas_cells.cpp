/*
 * Works out where an item's painted frames sit in the atlas, how large they are painted, and how
 * large a square to draw so they show at the wanted size.
 */
#include "view/atlas/atlas_cells.h"

#include <algorithm>
#include <vector>

#include "view/atlas/bounds_canvas.h"
#include "content/items.h"
#include "view/crude/art.h"
#include "base/boil.h"

int atlas_variant(int salt, int boil) {
    // The remainder takes the sign of the sum: -1 gives -1, which becomes 2.
    int v = (salt + boil) % 3;
    return v < 0 ? v + 3 : v;
}

Rect atlas_cell(int variant, int row) {
    return {static_cast<float>(variant) * ATLAS_CELL, static_cast<float>(row) * ATLAS_CELL, ATLAS_CELL, ATLAS_CELL};
}

float atlas_fit(int row) {
    // Measured once from the three painted frames of every kind.
    static const std::vector<float> fits = [] {
        std::vector<float> out;
        // Measuring changes the shared boil, so it is put back afterwards.
        const int saved = crude::boil;
        for (const ItemDef& d : items_table()) {
            BoundsCanvas b;
            for (int v = 0; v < 3; ++v) {
                crude::boil = 7 * v;
                crude::item(b, d.kind, 11 + 3 * v);
            }
            // Keep the cell's outermost pixels clear, fringe included, so filtering never
            // pulls in a neighbour.
            float reach = std::max(b.extent(), 1.0f);
            // Half a cell less the margin is 29.5 pixels: a reach of 12 would allow 2.46 and is
            // capped at 2, a reach of 20 gives 1.475.
            out.push_back(std::min(2.0f, (ATLAS_CELL / 2.0f - 2.5f) / reach));
        }
        crude::boil = saved;
        return out;
    }();
    if (row < 0 || row >= static_cast<int>(fits.size())) return 2.0f;
    return fits[static_cast<size_t>(row)];
}

// Dividing by the fit undoes the painted scale: at 0.9, a fit of 1.475 gives about 39 units.
float atlas_show_side(int row, float shown) { return ATLAS_CELL * shown / atlas_fit(row); }

void draw_atlas_item(Canvas& cv, TextureId atlas, int row, int salt, Vec2 p, float shown) {
    const float side = atlas_show_side(row, shown);
    cv.texture_region(atlas, atlas_cell(atlas_variant(salt, crude::boil), row),
                      {p.x - side / 2, p.y - side / 2, side, side});
}
