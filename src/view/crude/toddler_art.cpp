#include <algorithm>
#include <cmath>

#include "view/crude/art.h"
#include "ports/canvas.h"

namespace crude {

void toddler(Canvas& cv, float walk, float belly, bool scream, bool sugar, Vec2 look) {
    const float b = static_cast<float>(boil);
    const float bob = -std::fabs(std::sin(walk)) * 4.0f;  // hops twice a stride
    const float sw = std::sin(walk) * 6.0f;
    const float dz = 1.0f + std::clamp(belly, 0.0f, 100.0f) / 100.0f * 0.75f;  // the nappy swells with the load
    const float flail = scream ? std::sin(2.1f * b) * 14.0f : 0.6f * sw;
    const Vec2 hc{0, -61 + bob};
    // Made with the first toddler drawn, not when the nappy first fills mid-round.
    static thread_local Pts stink_pts(5);
    // A full nappy's stink rises over the head, drawn last: the shirt and head would hide it lower down.
    auto stink = [&] {
        if (belly < 100.0f) return;
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 5; ++j) {
                float fj = static_cast<float>(j), fk = static_cast<float>(k);
                stink_pts[static_cast<size_t>(j)] = {-12 + 12 * fk + 4 * std::sin(1.6f * fj + 0.8f * b + fk),
                                             hc.y - 36 - 6 * fj};
            }
            line(cv, stink_pts, 3, GREEN, 20 + k);
        }
    };

    rod(cv, {-6, -16}, {-6 + sw, -3}, 5, SKIN, 11);
    rod(cv, {6, -16}, {6 - sw, -3}, 5, SKIN, 12);
    oval(cv, {0, -34 + bob}, 13, 13, hex(0x7fc8ff), 3.5f, 13);
    oval(cv, {0, -20 + bob}, 14 * dz, 9 * dz, WHITE, 3.5f, 14);
    rod(cv, {-11, -38 + bob}, {-23, -30 + bob - flail}, 5, SKIN, 15);
    rod(cv, {11, -38 + bob}, {23, -30 + bob + flail}, 5, SKIN, 16);
    blob(cv, hc, 21, scream ? mix(SKIN, 0.5f, RED) : SKIN, 3.5f, 17);
    line(cv, pts({hc + Vec2{-1, -20}, hc + Vec2{3, -31}, hc + Vec2{11, -31}, hc + Vec2{11, -24}, hc + Vec2{5, -25}}),
         3.5f, INK, 18);
    if (scream) {
        line(cv, pts({hc + Vec2{-13, -9}, hc + Vec2{-5, -5}, hc + Vec2{-13, -1}}), 3.5f, INK, 19);
        line(cv, pts({hc + Vec2{13, -9}, hc + Vec2{5, -5}, hc + Vec2{13, -1}}), 3.5f, INK, 20);
        oval(cv, hc + Vec2{0, 9}, 10, 8 + 2 * std::sin(3 * b), hex(0x5a0e1a), 3, 21);
        // Tears step outward and down over three beats, then start again.
        float f = static_cast<float>(((boil % 3) + 3) % 3);
        blob(cv, hc + Vec2{-22 - 5 * f, -4 + 4 * f}, 4, SKY, 2, 22);
        blob(cv, hc + Vec2{22 + 5 * f, -4 + 4 * f}, 4, SKY, 2, 23);
        stink();
        return;
    }
    eye(cv, hc + Vec2{-8, -4}, 6.5f, look, 24);
    eye(cv, hc + Vec2{8, -4}, 6.5f, look, 25);
    cv.disc(hc + Vec2{-14, 6}, 4, at(PINK, 0.8f));
    cv.disc(hc + Vec2{14, 6}, 4, at(PINK, 0.8f));
    mouth(cv, hc + Vec2{1, 8}, 12, sugar ? 7.0f : 4.0f, 26);
    if (sugar) cv.rect({hc.x - 2, hc.y + 8, 5, 4}, WHITE);
    stink();
}

}  // namespace crude
