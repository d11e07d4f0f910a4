// The item atlas: requested at start-up (shell/atlas_request.cpp), painted at the end of the second
// drawn frame and in use from the third; the first frame goes to the screen without waiting for it.
#include <string>

#include "view/atlas/atlas_cells.h"
#include "view/atlas/atlas_painter.h"
#include "content/items.h"
#include "sim/game.h"
#include "sim/shell/shell.h"
#include "view/draw.h"
#include "ports/canvas.h"

void atlas_frame_done(Game& g) {
    if (g.shell.atlas_wait <= 0 || !g.pf.canvas) return;
    int painted = 0;
    if (g.shell.atlas_wait == 1) {
        AtlasPainter painter;
        for (const ItemDef& d : items_table()) painter.kinds.push_back(d.kind);
        painter.cell = ATLAS_CELL;
        int w = static_cast<int>(3 * ATLAS_CELL);
        int h = static_cast<int>(static_cast<float>(painter.kinds.size()) * ATLAS_CELL);
        painted = g.pf.canvas->render_offscreen(w, h, [&](Canvas& c) { painter.draw(c); });
    }
    atlas_frame_drawn(g.shell, painted);
}
