// Start-up asks for the item atlas: the row each kind's pictures take. The view paints it on the
// first drawn frame and uses it from the third.
#include "content/items.h"
#include "sim/game.h"
#include "sim/shell/shell.h"

void build_atlas(Game& g) {
    g.shell.atlas_row.clear();
    const auto& table = items_table();
    for (size_t i = 0; i < table.size(); ++i) g.shell.atlas_row[table[i].kind] = static_cast<int>(i);
    g.shell.atlas_wait = 2;
}
