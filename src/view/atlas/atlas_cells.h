#pragma once
#include "base/rect.h"
#include "base/vec2.h"
#include "ports/canvas.h"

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
// Side of the square a row's cell is shown in for its picture to show at `shown` of its
// authored size: 28.8 units on a shelf, more for a kind painted smaller.
float atlas_show_side(int row, float shown = 2.0f * ATLAS_SHOW);
// Copies the item's current cell into its square centred on p.
void draw_atlas_item(Canvas& cv, TextureId atlas, int row, int salt, Vec2 p, float shown = 2.0f * ATLAS_SHOW);
