// The item atlas texture as painted, at its own size.
#include "main/game.h"
#include "platform/canvas.h"

void setup_atlas(Game& g) {
    if (g.atlas_wait < 0 && g.atlas_tex == 0) g.build_atlas();
}

void capture_atlas(Game& g, Canvas& cv) {
    Vec2 size = cv.texture_size(g.atlas_tex);
    cv.texture_region(g.atlas_tex, {0, 0, size.x, size.y}, {0, 0, size.x, size.y});
}
