/*
 * Draws a standing figure and a cart, each around an origin at floor level with y growing
 * downward. mum() builds the body from the legs up, then lets the state choose the face colour,
 * eyes, brows, mouth and arm. The salts are fixed, and the state branches reuse the same ones
 * because one branch runs per call.
 */
#include <cmath>

#include "view/crude/art.h"
#include "sim/round/actors.h"
#include "ports/canvas.h"

namespace crude {

void mum(Canvas& cv, MumState st, float walk, Vec2 look, float hair) {
    // The feet swing by opposite amounts: at walk = pi / 2 they are at x = -3 and x = 3, and they
    // pass through rest at every multiple of pi.
    const float sw = 6.0f * std::sin(walk);
    const Vec2 hc{0, -100};
    auto at_hc = [&](float x, float y) { return hc + Vec2{x, y}; };

    rod(cv, {-9, -22}, {-9 + sw, -3}, 6, SKIN, 40);
    rod(cv, {9, -22}, {9 - sw, -3}, 6, SKIN, 41);
    oval(cv, {0, -50}, 26, 32, hex(0xe85d9a), 4, 42);
    for (Vec2 d : {Vec2{-12, -60}, Vec2{8, -40}, Vec2{10, -66}, Vec2{-8, -34}}) cv.disc(d, 3.5f, WHITE);
    box(cv, {-34, -56, 14, 16}, YELLOW, 3, 43);
    Color face = SKIN;
    if (st == MumState::Gag)
        face = hex(0xb8d86a);
    else if (st == MumState::Look || st == MumState::Hunt)
        face = mix(SKIN, 0.25f, RED);
    blob(cv, hc, 19, face, 3.5f, 44);
    // The beehive: each tier whips further than the one below.
    blob(cv, at_hc(0.3f * hair, -24), 17, ORANGE, 3.5f, 45);
    // With hair = 10 the three tiers sit at x = 3, 9 and 11. They must come before the eyes and
    // brows, since the lowest tier reaches down over the forehead.
    blob(cv, at_hc(2 + 0.7f * hair, -42), 12, ORANGE, 3.5f, 46);
    blob(cv, at_hc(-1 + 1.2f * hair, -55), 7, ORANGE, 3, 47);

    if (st == MumState::Browse) {
        // The fixed gaze points down and slightly right; `look` is ignored in this state.
        eye(cv, at_hc(-7, -2), 5.5f, {0.4f, 1}, 48);
        eye(cv, at_hc(7, -2), 5.5f, {0.4f, 1}, 49);
        cv.segment(at_hc(-5, 10), at_hc(5, 10), 3, INK);
        rod(cv, {18, -66}, {16, -88}, 5, SKIN, 50);
        // Width 0 skips the outline, so the rect on top leaves a rim of 2 units at the sides and
        // top and 3 at the bottom.
        box(cv, {8, -104, 14, 20}, INK, 0, 51);
        cv.rect({10, -102, 10, 15}, mix(SKY, 0.3f, WHITE));
    } else if (st == MumState::Warn) {
        eye(cv, at_hc(-7, -2), 6.5f, look, 48);
        eye(cv, at_hc(7, -2), 6.5f, look, 49);
        line(cv, pts({at_hc(-13, -15), at_hc(-3, -17)}), 3, INK, 52);
        line(cv, pts({at_hc(13, -15), at_hc(3, -17)}), 3, INK, 53);
        oval(cv, at_hc(0, 10), 3, 4, INK, 0, 54);
    } else if (st == MumState::Look || st == MumState::Hunt) {
        eye(cv, at_hc(-8, -3), 8.5f, look, 48);
        eye(cv, at_hc(8, -3), 8.5f, look, 49);
        // Inner ends lie lower than outer ones, giving a scowl; the Warn brows slant the other
        // way.
        line(cv, pts({at_hc(-17, -16), at_hc(-3, -10)}), 4, INK, 52);
        line(cv, pts({at_hc(17, -16), at_hc(3, -10)}), 4, INK, 53);
        mouth(cv, at_hc(0, 12), 12, -4, 54);
        rod(cv, {18, -66}, {30, -58}, 5, SKIN, 50);
    } else if (st == MumState::Gag) {
        line(cv, pts({at_hc(-11, -7), at_hc(-3, -1)}), 3, INK, 48);
        line(cv, pts({at_hc(-3, -7), at_hc(-11, -1)}), 3, INK, 49);
        line(cv, pts({at_hc(3, -7), at_hc(11, -1)}), 3, INK, 52);
        line(cv, pts({at_hc(11, -7), at_hc(3, -1)}), 3, INK, 53);
        oval(cv, at_hc(3, 10), 5, 6, RED, 2, 54);
    } else {
        eye(cv, at_hc(-7, -3), 7.5f, {0, -1}, 48);
        eye(cv, at_hc(7, -3), 7.5f, {0, -1}, 49);
        oval(cv, at_hc(0, 10), 5, 6, INK, 0, 54);
    }
}

void cart(Canvas& cv) {
    rod(cv, {-8, -46}, {-20, -68}, 8, hex(0xd9a55b), 60);
    rod(cv, {8, -46}, {12, -62}, 6, GREEN, 61);
    // See-through wire basket: the groceries show through it.
    box(cv, {-28, -48, 56, 34}, Color{0.85f, 0.88f, 0.92f, 0.75f}, 3.5f, 62);
    for (int k = 0; k < 4; ++k) {
        // Bars at x = -16, -5, 6 and 17, ending 2 units inside the basket's top and bottom edges.
        float x = -16.0f + 11.0f * static_cast<float>(k);
        cv.segment({x, -46}, {x, -16}, 2, at(INK, 0.5f));
    }
    rod(cv, {28, -46}, {38, -56}, 4, RED, 63);
    blob(cv, {-18, -6}, 5, DARK, 3, 64);
    blob(cv, {18, -6}, 5, DARK, 3, 65);
}

}  // namespace crude
