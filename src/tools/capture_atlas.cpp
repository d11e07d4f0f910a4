// The item atlas texture as painted, at its own size.
#include "sim/game.h"
#include "sim/shell/shell.h"
#include "ports/canvas.h"

void setup_atlas(Game& g) {
    if (g.shell.atlas_wait < 0 && g.shell.atlas_tex == 0) build_atlas(g.shell);
}

void capture_atlas(Game& g, Canvas& cv) {
    Vec2 size = cv.texture_size(g.shell.atlas_tex);
    cv.texture_region(g.shell.atlas_tex, {0, 0, size.x, size.y}, {0, 0, size.x, size.y});
}
