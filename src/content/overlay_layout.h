#pragma once
// Where the round puts its overlays: the PA box, the hint bands and the pops. The round decides
// the places as it updates and the view draws there, so both read these.
#include "base/rect.h"
#include "content/store_layout.h"

// The PA's two places: above the thumb buttons, or just under the goal chips.
constexpr float PA_LOW_UP = 470.0f, PA_LOW_UP_BIG = 496.0f, PA_H = 74.0f, PA_H_BIG = 100.0f, PA_HIGH_Y = HUD_H + 112.0f;
// The teaching and warning lines' band, which a raised PA pushes down by its height and a gap;
// moved low, the band ends this far above the lower PA's place.
constexpr float HINTS_TOP = HUD_H + 110.0f, HINTS_BOTTOM = HUD_H + 290.0f, HINTS_GAP = 10.0f;
// The how-to line, this far above the bottom, with its text this far above and below the line;
// moved up, it takes the high band's first line.
constexpr float HOW_TO_LINE_UP = 330.0f, HOW_TO_ABOVE = 32.0f, HOW_TO_BELOW = 12.0f, FIRST_HINT_Y = 334.0f;
// Where the toddler and Mum (her cart with her) are drawn around their feet, with some room.
constexpr Rect TODDLER_BODY{-40, -98, 80, 118};
// All the toddler's drawing can reach round its feet: its ring, a power's circle, a tall hat,
// the marks over its head.
constexpr Rect TODDLER_DRAWN{-50, -132, 100, 180};
constexpr Rect MUM_BODY{-64, -170, 128, 205}, CART_BODY{-48, -40, 96, 80};
// The goal chips under the HUD band, one row a goal, three goals a round.
constexpr float CHIP_TOP = HUD_H + 8.0f, CHIP_ROW = 34.0f, CHIP_H = 30.0f;
constexpr float CHIPS_BOTTOM = CHIP_TOP + 2 * CHIP_ROW + CHIP_H;
// At the top of the store the camera scrolls past the store's edge until the top display, the
// toddler and Mum stand this far below the chips.
constexpr float TOP_CLEAR = 12.0f;
// Pops in big text, and the outline round a pop's letters.
constexpr float BIG_POP = 1.25f;
constexpr float POP_OUTLINE = 9.0f;
// A floating text that meets something kept clear moves up or down in steps this long, at most
// this far, before it tries a smaller size, and waits a frame when that does not fit either.
constexpr float PLACE_STEP = 6.0f, PLACE_REACH = 240.0f, PLACE_SHRINK = 0.75f, PLACE_GAP = 4.0f;
// The stamp may go anywhere up or down the view, and shrinks this far before it gives up and
// stays where it was.
constexpr float STAMP_SHRINK[] = {1.0f, 0.75f, 0.55f};
