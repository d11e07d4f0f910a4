/*
 * Paints the item grid by driving the global boil value by hand, so the old value is put back once
 * every cell is done.
 */
#include "view/atlas/atlas_painter.h"

#include "view/atlas/atlas_cells.h"
#include "content/items.h"

#include "view/crude/art.h"
#include "ports/canvas.h"

void AtlasPainter::draw(Canvas& cv) const {
    const int saved = crude::boil;
    atlas_fit(0);  // measures under its own boil values before painting starts
    for (size_t r = 0; r < kinds.size(); ++r) {
        for (int v = 0; v < 3; ++v) {
            crude::boil = 7 * v;
            // Cell centres: at the default cell of 48, row 1, frame 2 lands at (120, 72).
            Vec2 o{static_cast<float>(v) * cell + cell / 2, static_cast<float>(r) * cell + cell / 2};
            float k = atlas_fit(item_index(kinds[r]));
            CanvasFrame f(cv, o, 0.0f, k, k);
            crude::item(cv, kinds[r], 11 + 3 * v);
        }
    }
    crude::boil = saved;
}
