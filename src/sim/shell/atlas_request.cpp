// Start-up asks for the item atlas: the row each kind's pictures take. The view paints it on the
// first drawn frame and uses it from the third.
#include "content/items.h"
#include "sim/game.h"
#include "sim/shell/shell.h"

void build_atlas(ShellState& shell) {
    shell.atlas_row.clear();
    const auto& table = items_table();
    for (size_t i = 0; i < table.size(); ++i) shell.atlas_row[table[i].kind] = static_cast<int>(i);
    shell.atlas_wait = 2;
}

void atlas_frame_drawn(ShellState& s, int painted) {
    if (s.atlas_wait == 1) s.atlas_pending = painted;
    if (--s.atlas_wait == 0) s.atlas_tex = s.atlas_pending;
}

void set_share_card_painter(ShellState& s, void (*paint)(Game&, Canvas&)) { s.share_card_painter = paint; }
