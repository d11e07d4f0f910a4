/*
 * Draws shop goods, a fallback lump and a few props around a local origin, with y growing
 * downward. Each recipe is layered back to front, so a later call covers an earlier one. Outlined
 * parts go through the kit with a salt and jitter with `boil`, while the flat rects, discs and
 * segments take no salt and hold still. The static point buffers are scratch space, fully
 * rewritten in each call.
 */
#include <cmath>

#include "view/crude/art.h"
#include "ports/canvas.h"

namespace crude {
namespace {
constexpr float PI = 3.14159265f;

void plain_rect(Canvas& cv, float x, float y, float w, float h, Color c) { cv.rect({x, y, w, h}, c); }

// An open arc of seven points, from 0.4 to 2.68 radians on a circle of radius 11 about (0, -8).
// The sines are positive, so the middle sags and the ends point up.
void banana(Canvas& cv, int salt) {
    static thread_local Pts p(7);
    for (int k = 0; k < 7; ++k) {
        float a = 0.4f + 0.38f * static_cast<float>(k);
        p[static_cast<size_t>(k)] = Vec2{std::cos(a), std::sin(a)} * 11.0f + Vec2{0, -8};
    }
    const Pts& w = wobbled(p.data(), 7, 0.8f, salt);
    // The ink goes down first and the yellow covers its core, leaving 2.5 units of border on each
    // side. Both strokes read the same reused buffer, so no other wobbled() call may come between
    // them.
    cv.polyline(w, 10.0f, INK, false);
    cv.polyline(w, 5.0f, YELLOW, false);
}
}  // namespace

// Four arms a quarter turn apart, flattened to 0.6 of their height; the first ends near (12, 3).
// They use salts salt to salt + 3, and the disc comes last to cover the joint.
void peel(Canvas& cv, int salt) {
    for (int k = 0; k < 4; ++k) {
        float a = static_cast<float>(k) * PI / 2 + 0.4f;
        rod(cv, {0, 0}, Vec2{std::cos(a), 0.6f * std::sin(a)} * 13.0f, 4, YELLOW, salt + k);
    }
    cv.disc({0, 0}, 3, BROWN);
}

// Takes salts from s up to s + 5 (the six grapes), so neighbours whose s differs by less than six
// can share wobbles. Each case returns by itself, which leaves the end of the function to values
// that match no case.
void item(Canvas& cv, ItemKind kind, int s) {
    using K = ItemKind;
    switch (kind) {
        case K::Cereal:
            box(cv, {-9, -12, 18, 24}, ORANGE, 2.5f, s);
            blob(cv, {0, -2}, 5, YELLOW, 2, s + 1);
            plain_rect(cv, -6, 6, 12, 3, RED);
            return;
        case K::Can:
            box(cv, {-8, -10, 16, 20}, RED, 2.5f, s);
            plain_rect(cv, -6, -3, 12, 6, WHITE);
            oval(cv, {0, -10}, 8, 3, GREY, 2, s + 1);
            return;
        case K::Crisps:
            shape(cv, pts({{-10, -11}, {-5, -14}, {0, -11}, {5, -14}, {10, -11}, {11, 10}, {-11, 10}}), YELLOW, 2.5f,
                  1.0f, s);
            plain_rect(cv, -8, -2, 16, 5, RED);
            return;
        case K::Cookies:
            blob(cv, {0, 0}, 11, hex(0xc58b4a), 2.5f, s);
            for (Vec2 c : {Vec2{-4, -3}, Vec2{4, 2}, Vec2{-2, 5}, Vec2{5, -5}}) cv.disc(c, 2, hex(0x4a2a10));
            return;
        case K::Banana:
            banana(cv, s);
            return;
        case K::Candy:
            tri(cv, {-5, 0}, {-13, -6}, {-13, 6}, PINK, 2, s);
            tri(cv, {5, 0}, {13, -6}, {13, 6}, PINK, 2, s + 1);
            // Drawn last: its radius of 7 hides the inner tips of both triangles, which sit 5 from
            // the centre.
            blob(cv, {0, 0}, 7, mix(PINK, 0.3f, RED), 2.5f, s + 2);
            return;
        case K::Roll:
            blob(cv, {0, 0}, 10, WHITE, 2.5f, s);
            cv.disc({0, 0}, 3.5f, GREY);
            return;
        case K::Eggs:
            box(cv, {-12, -7, 24, 14}, hex(0xd9c9a6), 2.5f, s);
            for (int k = 0; k < 3; ++k) oval(cv, {-7.0f + 7.0f * k, -1}, 3.5f, 4.5f, WHITE, 1.5f, s + 1 + k);
            return;
        case K::Jam:
            box(cv, {-8, -8, 16, 18}, hex(0x8e2a6b), 2.5f, s);
            box(cv, {-9, -12, 18, 5}, RED, 2, s + 1);
            plain_rect(cv, -5, -1, 10, 5, WHITE);
            return;
        case K::Milk:
            box(cv, {-8, -10, 16, 22}, WHITE, 2.5f, s);
            box(cv, {-4, -15, 8, 5}, BLUE, 2, s + 1);
            plain_rect(cv, -6, 1, 12, 4, SKY);
            return;
        case K::Melon:
            blob(cv, {0, 0}, 17, GREEN, 3, s);
            for (int k = 0; k < 3; ++k) {
                float x = -8.0f + 8.0f * k;
                line(cv, pts({{x, -14}, {x + 2, 0}, {x, 14}}), 3, darken(GREEN, 0.4f), s + 1 + k);
            }
            return;
        case K::Icecream:
            box(cv, {-11, -8, 22, 16}, WHITE, 2.5f, s);
            oval(cv, {0, -8}, 11, 4, PINK, 2, s + 1);
            plain_rect(cv, -8, -1, 16, 4, hex(0x6b3a1e));
            return;
        case K::Lolly:
            // The stick goes first because its upper end, at y = 4, must vanish under the box,
            // which reaches down to y = 5.
            rod(cv, {0, 4}, {0, 14}, 3, hex(0xe8d2a0), s);
            box(cv, {-6, -13, 12, 18}, hex(0xff5a6e), 2.5f, s + 1);
            plain_rect(cv, -4, -10, 8, 5, YELLOW);
            return;
        case K::Peas:
            shape(cv, pts({{-11, -10}, {11, -11}, {12, 10}, {-12, 11}}), hex(0x5fbf3a), 2.5f, 1.0f, s);
            for (int k = 0; k < 3; ++k) cv.disc({-5.0f + 5.0f * k, 1}, 2.6f, hex(0x2f7d1c));
            return;
        case K::Fish:
            box(cv, {-12, -8, 24, 16}, BLUE, 2.5f, s);
            for (int k = 0; k < 3; ++k) plain_rect(cv, -8.0f + 6.0f * k, -3, 4, 7, ORANGE);
            return;
        case K::Apple:
            blob(cv, {0, 1}, 10, RED, 2.5f, s);
            rod(cv, {0, -8}, {2, -13}, 2.5f, BROWN, s + 1);
            oval(cv, {5, -11}, 4, 2, GREEN, 1.5f, s + 2);
            return;
        case K::Orange:
            blob(cv, {0, 0}, 10, ORANGE, 2.5f, s);
            cv.disc({-3, -3}, 2, at(WHITE, 0.5f));
            return;
        case K::Tomato:
            blob(cv, {0, 0}, 10, hex(0xff3b30), 2.5f, s);
            for (int k = 0; k < 4; ++k) {
                float a = 1.6f * static_cast<float>(k);
                cv.segment({0, -9}, {6 * std::cos(a), -9 + 3 * std::sin(a)}, 2.5f, GREEN);
            }
            return;
        case K::Grapes:
            for (int k = 0; k < 6; ++k) {
                // Two rows of three: k % 3 is the column, k / 3 the row. The second row moves 3
                // right and 7 down, into the gaps of the first, so k = 4 lands at (3, 1).
                Vec2 c{-6.0f + 6.0f * (k % 3) + 3.0f * (k / 3), -6.0f + 7.0f * (k / 3)};
                blob(cv, c, 4.5f, PURPLE, 1.5f, s + k);
            }
            return;
        case K::Lettuce:
            blob(cv, {0, 0}, 12, hex(0x7ed957), 2.5f, s);
            line(cv, pts({{-6, -6}, {0, 0}, {6, -6}}), 2, hex(0x3f8a24), s + 1);
            return;
        case K::Choc:
            box(cv, {-12, -6, 24, 12}, hex(0x6b3a1e), 2.5f, s);
            plain_rect(cv, -12, -6, 9, 12, PURPLE);
            return;
        case K::Gum:
            box(cv, {-10, -5, 20, 10}, hex(0x4dd0e1), 2.5f, s);
            plain_rect(cv, -6, -2, 12, 4, WHITE);
            return;
        case K::Mag:
            box(cv, {-9, -12, 18, 24}, hex(0xff6fb5), 2.5f, s);
            plain_rect(cv, -6, -9, 12, 3, INK);
            cv.disc({0, 3}, 4, SKIN);
            return;
        case K::Flour:
            box(cv, {-11, -12, 22, 26}, hex(0xf2efe6), 2.5f, s);
            box(cv, {-7, -4, 14, 7}, SKY, 1.5f, s + 1);
            return;
        case K::Honey:
            oval(cv, {0, 3}, 10, 10, hex(0xf0a81c), 2.5f, s);
            box(cv, {-6, -13, 12, 6}, hex(0x8a5a2b), 2, s + 1);
            return;
        case K::Balls:
            blob(cv, {-5, 2}, 7, hex(0x4dd0ff), 2.5f, s);
            blob(cv, {6, -3}, 6, PINK, 2.5f, s + 1);
            blob(cv, {3, 7}, 5, YELLOW, 2, s + 2);
            return;
        case K::Soda:
            box(cv, {-6, -8, 12, 22}, ORANGE, 2.5f, s);
            box(cv, {-3, -14, 6, 6}, RED, 2, s + 1);
            plain_rect(cv, -4, -1, 8, 6, WHITE);
            return;
    }
    // A value past the table: a plain lump, never nothing.
    unknown_item(cv, s);
}

void unknown_item(Canvas& cv, int salt) { blob(cv, {0, 0}, 9, GREY, 2.5f, salt); }

// Ten points, 36 degrees apart, starting straight up. Even points lie at r and odd ones at 0.48 r,
// so r = 6 gives notches at 2.88. Outline width and wobble don't scale with r, so a small star
// looks rougher.
void star(Canvas& cv, Vec2 c, float r, Color col, int salt) {
    static thread_local Pts p(10);
    for (int k = 0; k < 10; ++k) {
        float a = -PI / 2 + static_cast<float>(k) * PI / 5;
        float d = k % 2 == 0 ? r : 0.48f * r;
        p[static_cast<size_t>(k)] = c + Vec2{std::cos(a), std::sin(a)} * d;
    }
    shape(cv, p, col, 3, 1.0f, salt);
}

// The scale s applies to positions and radii but not to the two stroke widths, which stay 3 at any
// size.
void diaper(Canvas& cv, Vec2 c, float s, int salt) {
    oval(cv, c, 14 * s, 9 * s, WHITE, 3, salt);
    cv.segment(c + Vec2{-8, -4} * s, c + Vec2{8, -4} * s, 3, SKY);
}

void mum_head(Canvas& cv, Vec2 c, float s, bool angry) {
    // The hair goes first so that the face covers its lower part. The salts are fixed, so two
    // heads drawn under one `boil` value wobble alike.
    blob(cv, c + Vec2{0, -12} * s, 9 * s, ORANGE, 2.5f, 80);
    blob(cv, c, 10 * s, angry ? mix(SKIN, 0.3f, RED) : SKIN, 2.5f, 81);
    cv.disc(c + Vec2{-3.5f, -1} * s, 1.8f * s, INK);
    cv.disc(c + Vec2{3.5f, -1} * s, 1.8f * s, INK);
}

}  // namespace crude
