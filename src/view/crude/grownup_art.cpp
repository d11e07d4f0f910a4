/*
 * Draws a grown-up as layers painted back to front: legs, body, apron or hood, arms, head, face,
 * headgear. The state picks the pose and expression, the hat picks the clothing, and walk only
 * matters in the striding states. Parts take successive salts from s to s + 17, so callers wanting
 * distinct wobble between figures should space their salts further apart than that.
 */
#include <cmath>

#include "content/shopper_types.h"
#include "view/crude/art.h"
#include "sim/round/shopper.h"
#include "ports/canvas.h"

namespace crude {
namespace {
constexpr Color QUEASY = hex(0xb8d86a);

// States whose legs swing; in the others sw is 0, so walk has no effect and the feet stay under
// the hips.
bool striding(ShopperState st) {
    return st == ShopperState::Walk || st == ShopperState::Tattle || st == ShopperState::Flee ||
           st == ShopperState::Leave;
}

// Arms start at the shoulders, near y = -58, and reuse the legs' sw so that both keep one rhythm.
// States without a branch of their own, including Walk and Leave, fall to the last one.
void arms(Canvas& cv, ShopperState st, float sw, int s) {
    auto pair = [&](Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
        rod(cv, a0, a1, 5, SKIN, s + 6);
        rod(cv, b0, b1, 5, SKIN, s + 7);
    };
    if (st == ShopperState::Frozen) {
        pair({-16, -58}, {-17, -84}, {16, -58}, {17, -84});
    } else if (st == ShopperState::Tattle) {
        pair({14, -58}, {36, -70}, {-15, -58}, {-20, -38});
    } else if (st == ShopperState::Flee) {
        // The hands pump in opposition: sw = 7 puts them at y = -87 and -73.
        pair({-15, -58}, {-30, -80 - sw}, {15, -58}, {30, -80 + sw});
    } else if (st == ShopperState::Slip) {
        // Windmilling on the boil beat.
        float a = 1.3f * static_cast<float>(boil);
        Vec2 l{-15, -58}, r{15, -58};
        // The second angle is 1 - a, so the arms turn in opposite directions, each hand on a
        // circle of radius 24.
        pair(l, l + Vec2{std::cos(a), std::sin(a)} * 24, r, r + Vec2{std::cos(1 - a), std::sin(1 - a)} * 24);
    } else if (st == ShopperState::Film) {
        // Both hands end near y = -86, at x = 20 and 10, inside the raised phone that headgear()
        // paints over them for a Hood.
        pair({14, -58}, {20, -86}, {-14, -58}, {10, -86});
    } else {
        pair({-16, -58}, {-22, -38 + 0.5f * sw}, {16, -58}, {22, -38 - 0.5f * sw});
    }
}

// Offsets are from the head centre hc, and y grows downward. Only Tattle and the final branch use
// look; the others fix the eyes themselves.
void face(Canvas& cv, ShopperState st, Hat hat, Vec2 hc, Vec2 look, int s) {
    auto at_hc = [&](float x, float y) { return hc + Vec2{x, y}; };
    if (st == ShopperState::Frozen) {
        eye(cv, at_hc(-6, -3), 6.5f, {}, s + 9);
        eye(cv, at_hc(6, -3), 6.5f, {}, s + 10);
        oval(cv, at_hc(0, 8), 4, 5, INK, 0, s + 11);
    } else if (st == ShopperState::Flee) {
        // Two crossed strokes per eye make an X, the first two for the left eye.
        line(cv, pts({at_hc(-10, -7), at_hc(-3, -1)}), 3, INK, s + 9);
        line(cv, pts({at_hc(-3, -7), at_hc(-10, -1)}), 3, INK, s + 10);
        line(cv, pts({at_hc(3, -7), at_hc(10, -1)}), 3, INK, s + 11);
        line(cv, pts({at_hc(10, -7), at_hc(3, -1)}), 3, INK, s + 12);
        oval(cv, at_hc(2, 9), 4, 5, RED, 2, s + 13);
    } else if (st == ShopperState::Slip) {
        eye(cv, at_hc(-6, -3), 7, {0, -1}, s + 9);
        eye(cv, at_hc(6, -3), 7, {0, -1}, s + 10);
        oval(cv, at_hc(0, 9), 5, 5, INK, 0, s + 11);
    } else if (st == ShopperState::Tattle) {
        eye(cv, at_hc(-6, -2), 5, look, s + 9);
        eye(cv, at_hc(6, -2), 5, look, s + 10);
        // The outer ends are higher than the inner ones, at -11 against -7, so the brows slope
        // down toward the nose in a frown.
        line(cv, pts({at_hc(-11, -11), at_hc(-2, -7)}), 3, INK, s + 11);
        line(cv, pts({at_hc(11, -11), at_hc(2, -7)}), 3, INK, s + 12);
        mouth(cv, at_hc(0, 9), 9, -3, s + 13);
    } else {
        Vec2 gaze = hat == Hat::Hood ? Vec2{0, 1} : look;  // eyes on the phone
        eye(cv, at_hc(-6, -2), 5, gaze, s + 9);
        eye(cv, at_hc(6, -2), 5, gaze, s + 10);
        mouth(cv, at_hc(0, 8), 8, 2, s + 11);
    }
}

// Runs last so hats cover the head. Boxes are placed in figure coordinates while curlers, bun and
// glasses hang off hc, so moving the head means changing both. A hat matching no branch draws
// nothing.
void headgear(Canvas& cv, Hat hat, ShopperState st, Vec2 hc, int s) {
    if (hat == Hat::Cap) {
        box(cv, {-17, -101, 32, 10}, hex(0x6b5b4b), 3, s + 14);
        box(cv, {8, -95, 14, 5}, hex(0x6b5b4b), 2.5f, s + 15);
        cv.segment(hc + Vec2{-9, 9}, hc + Vec2{9, 9}, 4, WHITE);
    } else if (hat == Hat::Headband) {
        box(cv, {-16, -94, 32, 6}, YELLOW, 2.5f, s + 14);
    } else if (hat == Hat::Curlers) {
        for (int k = 0; k < 4; ++k)
            blob(cv, hc + Vec2{-12.0f + 8.0f * k, -16.0f - 3.0f * (k % 2)}, 5, PINK, 2.5f, s + 14 + k);
    } else if (hat == Hat::Apron) {
        box(cv, {-14, -102, 28, 10}, GREEN, 3, s + 14);
    } else if (hat == Hat::Bun) {
        blob(cv, hc + Vec2{0, -19}, 9, hex(0xe8e8ef), 3, s + 14);
        // Full circles centred almost on the eyes, which sit at x = -6 and 6, make the glasses.
        cv.arc(hc + Vec2{-6, 0}, 5, 0, 6.28318531f, 2, INK, 12);
        cv.arc(hc + Vec2{6, 0}, 5, 0, 6.28318531f, 2, INK, 12);
    } else if (hat == Hat::Guard) {
        box(cv, {-18, -104, 36, 12}, hex(0x1b2440), 3, s + 14);
        box(cv, {-20, -94, 40, 5}, INK, 0, s + 15);
        blob(cv, {0, -98}, 4, YELLOW, 2, s + 16);
        // This one lies on the chest, not the head: the body oval spans y from -69 to -19.
        box(cv, {-14, -54, 9, 9}, YELLOW, 2, s + 17);
    } else if (hat == Hat::Visor) {
        box(cv, {-16, -96, 32, 6}, WHITE, 2.5f, s + 14);
        box(cv, {6, -93, 20, 5}, WHITE, 2, s + 15);
    } else if (hat == Hat::Hood) {
        if (st == ShopperState::Film) {
            box(cv, {6, -100, 18, 26}, INK, 0, s + 14);
            cv.rect({9, -97, 12, 19}, SKY);
            // Blinks with the parity of the boil.
            cv.disc({15, -106}, 4, boil % 2 == 0 ? RED : DARK);  // recording
        } else {
            box(cv, {14, -66, 10, 16}, INK, 0, s + 14);
            cv.rect({16, -64, 6, 11}, SKY);
        }
    }
}
}  // namespace

void shopper(Canvas& cv, const Look& type, float walk, ShopperState st, Vec2 look, int s) {
    const Vec2 hc{0, -82};
    const float sw = striding(st) ? 7.0f * std::sin(walk) : 0.0f;
    // The feet move oppositely about -8 and 8: sw = 7 brings them to -1 and 1, sw = -7 spreads
    // them to -15 and 15.
    rod(cv, {-8, -24}, {-8 + sw, -3}, 6, DARK, s);
    rod(cv, {8, -24}, {8 - sw, -3}, 6, DARK, s + 1);
    oval(cv, {0, -44}, 19, 25, type.col, 3.5f, s + 2);
    // Painted before the arms so they pass in front of it; the matching cap comes later from
    // headgear().
    if (type.hat == Hat::Apron) {
        box(cv, {-12, -52, 24, 28}, hex(0xd8f0d0), 3, s + 3);
        box(cv, {-8, -48, 16, 7}, WHITE, 2, s + 4);
    }
    // Larger than the head of radius 16 and painted before it, so only a rim shows around the
    // face.
    if (type.hat == Hat::Hood) oval(cv, hc + Vec2{0, -2}, 21, 20, darken(type.col, 0.2f), 3.5f, s + 5);
    arms(cv, st, sw, s);
    blob(cv, hc, 16, st == ShopperState::Flee ? QUEASY : SKIN, 3.5f, s + 8);
    face(cv, st, type.hat, hc, look, s);
    headgear(cv, type.hat, st, hc, s);
}

// Resolves the type's hat name to a Hat, then shares the drawing with figures that have only a
// Look.
void shopper(Canvas& cv, const ShopperType& type, float walk, ShopperState st, Vec2 look, int s) {
    shopper(cv, Look{type.col, hat_named(type.hat)}, walk, st, look, s);
}

}  // namespace crude
