#pragma once
#include "base/rect.h"
#include "base/vec2.h"
#include "platform/canvas.h"

// Side of one atlas cell in texture pixels; the atlas is 3 variants wide, one kind a row.
inline constexpr float ATLAS_CELL = 64.0f;
// Shelf items show their atlas art at this fraction of a cell: 0.9 of the authored size,
// the scale at which the direct path draws them.
inline constexpr float ATLAS_SHOW = 0.45f;

// Which of the three painted frames an item shows now; steps with boil, out of step with
// items whose salts differ by a non-multiple of 3.
int atlas_variant(int salt, int boil);
Rect atlas_cell(int variant, int row);
// Scale a row's art is painted at: twice the authored size, less for the few kinds (the
// melon, the lolly's stick) that would spill into the neighbouring cells.
float atlas_fit(int row);
// Side of the square a row's cell is shown in: 28.8 units, more for a kind painted smaller,
// so the picture always shows at 0.9 of its authored size.
float atlas_show_side(int row);
// Copies the item's current cell into its square centred on p.
void draw_atlas_item(Canvas& cv, TextureId atlas, int row, int salt, Vec2 p);
