// The fixed scenery: floor tiles, ice scratches, the conveyor, direction signs,
// spills, shelves, the mister's spray, the aisle signs and the end displays.
// Everything here is drawn in world units under the world transform.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/hazards.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr float TILE = 60.0f;
constexpr float DIVIDER_STEP = 240.0f;
constexpr float FREEZER_DOOR_STEP = 120.0f;
constexpr Color SIGN_INK = hex(0x942724);
constexpr Color DISPLAY_COL = hex(0xc98b4a);
constexpr Color BELT_SURFACE = hex(0x4a4a52);
constexpr Color BELT_SLAT = hex(0x6a6a74);
// The direction signs on the cross aisles, pointing to the neighbours.
constexpr float SIGN_SIZE = 24.0f;
// The thumb buttons' column reaches this far up from the view's bottom (the Code Brown button's top).
constexpr float THUMB_COLUMN_UP = 302.0f;
// Shared by draw_floor and prepare_sign_text, so the glyphs made ready are the ones drawn.
const std::string SIGN_BACK = "< AISLE 6", SIGN_ON = "AISLE 8 >";
}  // namespace

void draw_floor(Game& g, float y0, float y1) {
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, WORLD_W, WORLD_H}, g.round.AI->floor[0]);
    // Rows of the world only, whatever the camera says (a NaN too lands inside).
    int r0 = static_cast<int>(std::max(0.0f, std::min(WORLD_H, y0)) / TILE);
    // The last row is included because y1 usually cuts through it: a band from 130 to 300 draws
    // rows 2 to 5, starting at y = 120.
    int r1 = static_cast<int>(std::max(0.0f, std::min(WORLD_H, y1)) / TILE);
    for (int row = r0; row <= r1; ++row)
        for (int col = 0; col < 12; ++col)
            if ((row + col) % 2 == 0) cv.rect({col * TILE, row * TILE, TILE, TILE}, g.round.AI->floor[1]);

    if (g.round.aisle == Aisle::Frozen) {
        // Multiplying k and wrapping scatters the glints without the random generator, so they
        // stay put between frames; k = 3 lands at (69, 1731).
        for (int k = 0; k < 30; ++k) {
            Vec2 glint{static_cast<float>(263 * k % 720), static_cast<float>(577 * k % 2200)};
            if (glint.y > y0 && glint.y < y1) cv.segment(glint, glint + Vec2{18, -10}, 3.0f, at(WHITE, 0.8f));
        }
    }
    if (g.round.aisle == Aisle::Checkout) draw_belt(g);
    // Direction signs on the top and bottom cross aisles, pointing to the neighbours.
    // The sign on the thumb buttons' side moves in off their column, so it never shows through them.
    const bool controls = g.shell.screen == Screen::Play && g.round.end_t <= 0.0f;
    // Half the width the view has beyond the world; taking it off turns a screen x into a world x.
    const float world_x = (g.shell.vw - WORLD_W) / 2;
    // The column reaches THUMB_REACH to either side of its centre, which lefty moves to the left
    // edge.
    const float col_l = (g.settings.lefty ? THUMB_INSET : g.shell.vw - THUMB_INSET) - THUMB_REACH - world_x;
    const float col_r = col_l + 2 * THUMB_REACH, col_top = g.round.cam_y + g.shell.vh - THUMB_COLUMN_UP;
    for (float y : {CROSS_Y[0], CROSS_Y[3]}) {
        float back_x = 10, on_x = 608;
        const float base = y + 60, top = base - SIGN_SIZE - TEXT_OUTLINE;
        // A sign moves only while its height overlaps the column's on screen, so the camera's
        // position decides it afresh each frame.
        if (controls && base + TEXT_OUTLINE > col_top && top < g.round.cam_y + g.shell.vh) {
            // The outline adds to both ends of the measured text; leaving it out would eat into
            // the gap of 8 beside the column.
            const float on_w = cv.measure(SIGN_ON, SIGN_SIZE) + 2 * TEXT_OUTLINE;
            if (g.settings.lefty && back_x < col_r) back_x = col_r + 8;
            if (!g.settings.lefty && on_x + on_w > col_l) on_x = col_l - 8 - on_w;
        }
        text(cv, {back_x, base}, SIGN_BACK, SIGN_SIZE, GREY);
        text(cv, {on_x, base}, SIGN_ON, SIGN_SIZE, GREY);
    }
}

bool prepare_sign_text(Game& g) {
    // The && stops at the first sign that is not ready, leaving the second for a later call.
    return g.pf.canvas->prepare_text(SIGN_BACK, SIGN_SIZE, TEXT_OUTLINE) &&
           g.pf.canvas->prepare_text(SIGN_ON, SIGN_SIZE, TEXT_OUTLINE);
}

void tri(Game& g, Vec2 c, float r) {
    Vec2 p[3] = {c + Vec2{0, -r}, c + Vec2{r, 0.6f * r}, c + Vec2{-r, 0.6f * r}};
    g.pf.canvas->fill_poly(p, 3, at(YELLOW, 0.7f));
}

void draw_belt(Game& g) {
    Canvas& cv = *g.pf.canvas;
    box(cv, BELT.grown(6.0f), DARK, 4.0f, 940);
    cv.rect(BELT, BELT_SURFACE);
    // Slats sit 40 apart and climb as s grows. When s wraps from 40 to 0, each slat stands where
    // the one ahead of it was, so the jump doesn't show.
    float s = std::fmod(g.shell.t * BELT_SPEED, 40.0f);
    for (float y = BELT.bottom() - s; y > BELT.y; y -= 40.0f) cv.segment({322, y}, {398, y}, 4.0f, BELT_SLAT);
    for (int k = 0; k < 3; ++k) tri(g, {360.0f, 1260.0f - 150.0f * k}, 10.0f);
    box(cv, {308, 890, 104, 20}, GREY, 3.0f, 941);
    // The alpha pulses between 0.2 and 1.0, so the scan line never goes out fully.
    cv.segment({314, SCAN_Y}, {406, SCAN_Y}, 3.0f, at(RED, 0.6f + 0.4f * std::sin(12.0f * g.shell.t)));
}

void draw_spills(Game& g, float y0, float y1) {
    Canvas& cv = *g.pf.canvas;
    for (const Slick& sl : g.mess.slicks) {
        if (sl.p.y < y0 || sl.p.y > y1) continue;
        int salt = sl.salt;
        if (sl.kind == SlickKind::Peel) {
            // peel takes no position, so the frame's origin at sl.p is what places it.
            CanvasFrame f(cv, sl.p);
            peel(cv, salt);
        } else if (sl.kind == SlickKind::Smear) {
            oval(cv, sl.p, 1.2f * sl.r, 0.5f * sl.r, at(sl.col, 0.45f), 0.0f, salt);
        } else {
            oval(cv, sl.p, sl.r, 0.6f * sl.r, sl.col, 3.0f, salt);
            // A separate salt gives the droplet its own wobble beside the puddle's.
            blob(cv, sl.p + Vec2{0.9f * sl.r, -4}, 5.0f, sl.col, 2.5f, salt + 1);
        }
    }
}

void draw_shelves(Game& g, float y0, float y1) {
    Canvas& cv = *g.pf.canvas;
    bool frozen = g.round.aisle == Aisle::Frozen;
    for (const Rect& r : g.round.shelves) {
        if (r.bottom() < y0 || r.y > y1) continue;
        // Taking the salt from x keeps it the same from frame to frame; shelves at the same x
        // share it.
        box(cv, r, g.round.AI->shelf[0], 4.0f, static_cast<int>(r.x));
        cv.rect(r.grown(-7.0f), g.round.AI->shelf[1]);
        // Dividers stop short of the bottom edge: a shelf 500 high gets them at 240 and 480, one
        // 480 high only at 240.
        for (float dy = DIVIDER_STEP; r.y + dy < r.bottom(); dy += DIVIDER_STEP)
            cv.segment({r.x + 4, r.y + dy}, {r.right() - 4, r.y + dy}, 3.0f, INK);
        if (frozen && r.w < 100.0f) {
            // A shelf against the world's left edge has its handles on the right side; other
            // narrow ones have them on the left.
            float hx = r.x < 10.0f ? r.right() - 12.0f : r.x + 8.0f;
            // Door lines start 60 below the shelf's top, each with its handle 14 to 40 below it.
            for (float y = r.y + 60.0f; y < r.bottom(); y += FREEZER_DOOR_STEP) {
                cv.segment({r.x, y}, {r.right(), y}, 2.0f, at(WHITE, 0.8f));
                cv.segment({hx, y + 14}, {hx, y + 40}, 5.0f, GREY);
            }
        }
    }
    // Painted after the shelves so the spray tints them too.
    if (g.round.aisle == Aisle::Produce && g.hazards.mist.t > 0.0f) cv.rect(mist_zone(g.hazards), at(SKY, 0.18f));
}

void draw_signs(Game& g) {
    Canvas& cv = *g.pf.canvas;
    box(cv, {306, 268, 108, 40}, YELLOW, 3.5f, 300);
    text(cv, {306, 298}, std::string(g.round.AI->sign), 28, SIGN_INK, 108);
    box(cv, {306, 1888, 108, 40}, YELLOW, 3.5f, 301);
    text(cv, {306, 1918}, "REGRET", 28, SIGN_INK, 108);
    // The displays share one salt and are drawn whatever the camera shows, as this pass takes no
    // band.
    for (const Display& d : g.round.displays) box(cv, d.r, DISPLAY_COL, 4.0f, 310);
}
