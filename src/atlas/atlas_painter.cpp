/*
 * Paints one row per kind and three variants across, setting the shared crude::boil for each
 * column and putting it back at the end.
 */
#include "atlas/atlas_painter.h"

#include "crude/art.h"
#include "platform/canvas.h"

void AtlasPainter::draw(Canvas& cv) const {
    const int saved = crude::boil;
    for (size_t r = 0; r < kinds.size(); ++r) {
        for (int v = 0; v < 3; ++v) {
            crude::boil = 7 * v;
            Vec2 o{static_cast<float>(v) * cell + cell / 2, static_cast<float>(r) * cell + cell / 2};
            CanvasFrame f(cv, o, 0.0f, 2.0f, 2.0f);
            crude::item(cv, kinds[r], 11 + 3 * v);
        }
    }
    crude::boil = saved;
}
