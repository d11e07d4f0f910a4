// Outfits worn by the toddler: the back layer goes on before the figure, the front one after,
// both under the toddler's transform and bobbing with its walk phase.
#include "view/crude/outfit_art.h"

#include <cmath>

#include "view/crude/art.h"
#include "ports/canvas.h"

namespace crude {
namespace {
constexpr float PI_F = 3.14159265f;
constexpr Color TAN = hex(0xc8a165);
constexpr Color GOLD = hex(0xffd23f);

// The body's hop and the head's centre, as the toddler works them out.
struct Pose {
    // Zero or negative, from -4 to 0: an upward shift, as y grows downward.
    float bob;
    // Already includes bob. Points built from hc must not add it again, while points given in body
    // coordinates must add it themselves.
    Vec2 hc;
};
// The absolute value gives two hops per full walk cycle and keeps the body from sinking below its
// rest height. At walk = pi / 2 bob is -4 and the head's centre is at y = -65.
Pose pose(float walk) {
    const float bob = -std::fabs(std::sin(walk)) * 4.0f;
    return {bob, {0, -61 + bob}};
}

// A helmet's dome: 11 points round the top half of an ellipse above the head.
Pts dome(Vec2 hc, float rx, float dy, float ry) {
    Pts p;
    for (int k = 0; k <= 10; ++k) {
        const float a = PI_F + static_cast<float>(k) * PI_F / 10.0f;
        p.push_back(hc + Vec2{rx * std::cos(a), dy + ry * std::sin(a)});
    }
    return p;
}

using Front = void (*)(Canvas&, const Pose&, bool);

void bib(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    line(cv, pts({o.hc + Vec2{-10, 14}, {-9, -46 + b}}), 2, INK, 170);
    line(cv, pts({o.hc + Vec2{10, 14}, {9, -46 + b}}), 2, INK, 171);
    shape(cv, pts({{-11, -45 + b}, {11, -45 + b}, {13, -26 + b}, {-13, -26 + b}}), WHITE, 3, 1.0f, 172);
    blob(cv, {0, -36 + b}, 5, RED, 2, 173);
    blob(cv, {-6, -40 + b}, 2.5f, RED, 1.5f, 174);
    blob(cv, {6, -40 + b}, 2.5f, RED, 1.5f, 175);
}

void moustache(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    line(cv, pts({h + Vec2{-12, 6}, h + Vec2{-6, 2}, h + Vec2{0, 5}, h + Vec2{6, 2}, h + Vec2{12, 6}}), 5, INK, 122);
}

void headband(Canvas& cv, const Pose& o, bool) {
    rod(cv, o.hc + Vec2{-20, -10}, o.hc + Vec2{20, -10}, 7, RED, 176);
    cv.segment(o.hc + Vec2{-19, -10}, o.hc + Vec2{19, -10}, 1.5f, WHITE);
}

void bow(Canvas& cv, const Pose& o, bool) {
    const Vec2 bc = o.hc + Vec2{11, -20};
    // Both loops start at the same point bc, and the round knot drawn after them covers it.
    shape(cv, pts({bc, bc + Vec2{-16, -10}, bc + Vec2{-14, 10}}), PINK, 3, 1.0f, 177);
    shape(cv, pts({bc, bc + Vec2{16, -12}, bc + Vec2{15, 9}}), PINK, 3, 1.0f, 178);
    blob(cv, bc, 5, RED, 2.5f, 179);
}

void shades(Canvas& cv, const Pose& o, bool scream) {
    // A screaming toddler screws its eyes up: the glasses are off for it.
    if (scream) return;
    const Vec2 h = o.hc;
    box(cv, {h.x - 16, h.y - 9, 14, 10}, INK, 2, 123);
    box(cv, {h.x + 2, h.y - 9, 14, 10}, INK, 2, 124);
    cv.segment(h + Vec2{-2, -6}, h + Vec2{2, -6}, 3, INK);
    cv.segment(h + Vec2{-13, -7}, h + Vec2{-8, -7}, 2, at(WHITE, 0.6f));
}

void pirate(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    line(cv, pts({h + Vec2{-21, -14}, h + Vec2{8, -5}, h + Vec2{21, -6}}), 2.5f, INK, 180);
    // The patch comes after the strap and covers its middle point, so the strap seems to run
    // behind it.
    blob(cv, h + Vec2{8, -4}, 7.5f, INK, 2, 181);
}

void party(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    shape(cv, pts({h + Vec2{-11, -17}, h + Vec2{11, -17}, h + Vec2{2, -50}}), SKY, 3, 1.2f, 125);
    cv.segment(h + Vec2{-6, -27}, h + Vec2{7, -30}, 4, PINK);
    cv.segment(h + Vec2{-2, -38}, h + Vec2{5, -40}, 4, YELLOW);
    blob(cv, h + Vec2{2, -52}, 5, PINK, 2.5f, 126);
}

void chef(Canvas& cv, const Pose& o, bool) {
    // Puffs at x = -10, 0 and 10, the middle one 6 higher because k % 2 is 1 only there. The band
    // follows so that it covers the lower edges of the outer two.
    for (int k = 0; k < 3; ++k)
        blob(cv, o.hc + Vec2{-10.0f + 10.0f * k, -40.0f - 6.0f * (k % 2)}, 11, WHITE, 3, 182 + k);
    box(cv, {o.hc.x - 16, o.hc.y - 30, 32, 14}, WHITE, 3, 185);
}

// Two columns of four curls at the sides, then a row of four on top. Each group has its own run of
// four salts (186, 190 and 194 onward), so no two curls wobble alike.
void wig(Canvas& cv, const Pose& o, bool) {
    for (int k = 0; k < 4; ++k) {
        blob(cv, o.hc + Vec2{-21, -14.0f + 9.0f * k}, 7, WHITE, 2.5f, 186 + k);
        blob(cv, o.hc + Vec2{21, -14.0f + 9.0f * k}, 7, WHITE, 2.5f, 190 + k);
    }
    for (int k = 0; k < 4; ++k) blob(cv, o.hc + Vec2{-12.0f + 8.0f * k, -21}, 7, WHITE, 2.5f, 194 + k);
}

void crown(Canvas& cv, const Pose& o, bool) {
    Pts p;
    // The order matters: along the base from left to right, then back over the peaks and notches
    // from right to left. Any other order would make the outline cross itself.
    for (Vec2 d : {Vec2{-17, -14}, Vec2{17, -14}, Vec2{17, -32}, Vec2{10, -24}, Vec2{5, -34}, Vec2{0, -25},
                   Vec2{-5, -34}, Vec2{-10, -24}, Vec2{-17, -32}})
        p.push_back(o.hc + d);
    shape(cv, p, ORANGE, 3, 1.2f, 127);
    cv.disc(o.hc + Vec2{0, -19}, 3, RED);
}

void pants(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    shape(cv, pts({h + Vec2{-21, -8}, h + Vec2{21, -8}, h + Vec2{17, -32}, h + Vec2{-17, -32}}), WHITE, 3.5f, 1.2f, 198);
    cv.segment(h + Vec2{-20, -11}, h + Vec2{20, -11}, 4, SKY);
    oval(cv, h + Vec2{-9, -26}, 5, 3, DARK, 2, 199);
    oval(cv, h + Vec2{9, -26}, 5, 3, DARK, 2, 200);
}

void bucket(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    shape(cv, pts({h + Vec2{-22, -2}, h + Vec2{22, -2}, h + Vec2{16, -36}, h + Vec2{-16, -36}}), hex(0x6fa8dc), 3.5f,
          1.2f, 128);
    // The handle is an open stroke from one side of the rim to the other, dipping to 14 below the
    // head's centre, under the chin.
    line(cv, pts({h + Vec2{-20, -4}, h + Vec2{-26, 8}, h + Vec2{0, 14}, h + Vec2{26, 8}, h + Vec2{20, -4}}), 3, DARK, 129);
}

void viking(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    // s takes the values -1 and 1 and mirrors the horn's x. The horns come before the dome, which
    // hides their inner roots.
    for (int s = -1; s <= 1; s += 2) {
        const float fs = static_cast<float>(s);
        shape(cv, pts({h + Vec2{16 * fs, -14}, h + Vec2{23 * fs, -6}, h + Vec2{36 * fs, -34}}), WHITE, 3, 1.0f, 201 + s);
    }
    shape(cv, dome(h, 21, -8, 20), GREY, 3.5f, 1.2f, 203);
    rod(cv, h + Vec2{-21, -8}, h + Vec2{21, -8}, 6, ORANGE, 204);
}

// Seven triangles 6 apart and 12 wide, so neighbours overlap by half. The tips spread outward by 2
// (k - 3): the first goes from x = -18 to -24, the middle one hangs straight and the last ends at
// 24.
void tutu(Canvas& cv, const Pose& o, bool) {
    for (int k = 0; k < 7; ++k) {
        const float x = -18.0f + 6.0f * k;
        shape(cv, pts({{x - 6, -24 + o.bob}, {x + 6, -24 + o.bob}, {x + 2.0f * (k - 3), -12 + o.bob}}), PINK, 2.5f, 1.0f,
              130 + k);
    }
}

// A tabard over the body: the vest and the cardigan share the cut.
Pts tabard(float b) { return pts({{-15, -46 + b}, {15, -46 + b}, {16, -22 + b}, {-16, -22 + b}}); }

void hivis(Canvas& cv, const Pose& o, bool) {
    shape(cv, tabard(o.bob), hex(0xd7ff3a), 3.5f, 1.2f, 205);
    cv.segment({-15, -38 + o.bob}, {15, -38 + o.bob}, 4, GREY);
    cv.segment({-15, -29 + o.bob}, {15, -29 + o.bob}, 4, GREY);
}

void fishbowl(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    // The fill is nearly clear because this layer goes over the head, which has to show through.
    cv.disc(h, 30, Color{0.75f, 0.92f, 1.0f, 0.22f});
    cv.arc(h, 30, 0, 2 * PI_F, 3, at(WHITE, 0.85f), 36);
    // A short glint inside the rim at the upper left: from -2.4 to -1.7 radians both cosine and
    // sine are negative.
    cv.arc(h, 24, -2.4f, -1.7f, 4, at(WHITE, 0.9f), 8);
    // The collar's ends lie on the bowl's rim, as 18 and 24 are the legs of a right triangle with
    // hypotenuse 30.
    rod(cv, h + Vec2{-18, 24}, h + Vec2{18, 24}, 7, GREY, 206);
}

void wizard(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    rod(cv, h + Vec2{-27, -14}, h + Vec2{27, -14}, 6, PURPLE, 207);
    shape(cv, pts({h + Vec2{-20, -14}, h + Vec2{20, -14}, h + Vec2{8, -66}}), PURPLE, 3, 1.2f, 208);
    star(cv, h + Vec2{2, -34}, 6, YELLOW, 209);
}

void strainer(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    shape(cv, dome(h, 22, -6, 26), GREY, 3.5f, 1.2f, 140);
    // Five holes 6 apart, in a zigzag: odd k sits 6 higher than even k.
    for (int k = 0; k < 5; ++k) cv.disc(h + Vec2{-12.0f + 6.0f * k, -18.0f - 6.0f * (k % 2)}, 2, DARK);
    rod(cv, h + Vec2{20, -10}, h + Vec2{36, -14}, 5, GREY, 141);
}

// The front half only: the body and its lower tip. The three flaps behind the head come from
// outfit_back().
void banana(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    shape(cv, pts({{-15, -47 + b}, {15, -47 + b}, {17, -22 + b}, {0, -14 + b}, {-17, -22 + b}}), YELLOW, 3.5f, 1.2f, 210);
    blob(cv, {0, -15 + b}, 3, BROWN, 1.5f, 211);
}

void cardigan(Canvas& cv, const Pose& o, bool) {
    shape(cv, tabard(o.bob), hex(0x9c6b3c), 3.5f, 1.2f, 142);
    cv.segment({0, -46 + o.bob}, {0, -23 + o.bob}, 2, INK);
    for (int k = 0; k < 3; ++k) cv.disc({3, -42.0f + 7.0f * k + o.bob}, 2, YELLOW);
}

void trench(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    // The hem stays on the floor's frame while the shoulders bob.
    shape(cv, pts({{-17, -48 + b}, {17, -48 + b}, {21, -8}, {-21, -8}}), TAN, 3.5f, 1.2f, 212);
    line(cv, pts({{-9, -48 + b}, {0, -36 + b}, {9, -48 + b}}), 2.5f, INK, 213);
    rod(cv, {-19, -28 + b}, {19, -28 + b}, 4, BROWN, 214);
}

void duck(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    oval(cv, {0, -24 + b}, 25, 9, YELLOW, 3, 215);
    blob(cv, {22, -36 + b}, 7, YELLOW, 2.5f, 216);
    // The wobble is only 0.5 here, since the beak is just 8 by 4 units and a larger one would
    // spoil its shape.
    shape(cv, pts({{28, -37 + b}, {36, -35 + b}, {28, -33 + b}}), ORANGE, 2, 0.5f, 217);
    cv.disc({23, -38 + b}, 1.6f, INK);
}

void dino(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    shape(cv, pts({{-14, -46 + b}, {14, -46 + b}, {15, -24 + b}, {-15, -24 + b}}), GREEN, 3.5f, 1.2f, 143);
    for (int k = 0; k < 4; ++k) {
        const Vec2 q = o.hc + Vec2{-15.0f + 10.0f * k, -26};
        shape(cv, pts({q + Vec2{-5, 4}, q + Vec2{5, 4}, q + Vec2{0, -8}}), GREEN, 2.5f, 1.0f, 144 + k);
    }
}

// Only the straps; the tanks and flames belong behind the figure, in outfit_back().
void jetpack(Canvas& cv, const Pose& o, bool) {
    const float b = o.bob;
    line(cv, pts({{-12, -46 + b}, {-8, -30 + b}}), 3, BROWN, 218);
    line(cv, pts({{12, -46 + b}, {8, -30 + b}}), 3, BROWN, 219);
}

void golden(Canvas& cv, const Pose& o, bool) {
    const Vec2 h = o.hc;
    blob(cv, h + Vec2{0, 8}, 9, GOLD, 3, 220);
    cv.arc(h + Vec2{0, 16}, 6, 0.2f, PI_F - 0.2f, 2.5f, INK, 10);
    cv.disc(h + Vec2{-3, 6}, 2, at(WHITE, 0.8f));
    for (int k = 0; k < 3; ++k) {
        // Three sparks a third of a turn apart on a flat ellipse round the head. The angle depends
        // on `boil` alone, so they jump 0.7 radians per tick and circle even when the toddler
        // stands still.
        const float a = t_spark(k);
        cv.disc(h + Vec2{22 * std::cos(a), -18 + 8 * std::sin(a)}, 2.5f, GOLD);
    }
}

// The front layer of each outfit; the cape has none.
Front front(Outfit o) {
    switch (o) {
        case Outfit::Bib: return bib;
        case Outfit::Moustache: return moustache;
        case Outfit::Headband: return headband;
        case Outfit::Bow: return bow;
        case Outfit::Shades: return shades;
        case Outfit::Pirate: return pirate;
        case Outfit::Party: return party;
        case Outfit::Chef: return chef;
        case Outfit::Wig: return wig;
        case Outfit::Crown: return crown;
        case Outfit::Pants: return pants;
        case Outfit::Bucket: return bucket;
        case Outfit::Viking: return viking;
        case Outfit::Tutu: return tutu;
        case Outfit::Hivis: return hivis;
        case Outfit::Cape: return nullptr;
        case Outfit::Fishbowl: return fishbowl;
        case Outfit::Wizard: return wizard;
        case Outfit::Strainer: return strainer;
        case Outfit::Banana: return banana;
        case Outfit::Cardigan: return cardigan;
        case Outfit::Trench: return trench;
        case Outfit::Duck: return duck;
        case Outfit::Dino: return dino;
        case Outfit::Jetpack: return jetpack;
        case Outfit::Golden: return golden;
    }
    return nullptr;
}
}  // namespace

// An empty optional equals no outfit, so every comparison fails and nothing is drawn. Outfits
// without a branch here have a front layer only.
void outfit_back(Canvas& cv, std::optional<Outfit> outfit, float walk) {
    const Pose o = pose(walk);
    const float b = o.bob;
    const float bl = static_cast<float>(boil);
    if (outfit == Outfit::Cape) {
        // The phase mixes walk and `boil`, so the cape still flutters at rest. The flap moves only
        // the hem, by up to 6 either way; the shoulder points follow the hop instead.
        const float flap = 6 * std::sin(0.5f * walk + 0.3f * bl);
        shape(cv, pts({{-12, -46 + b}, {12, -46 + b}, {-14 + flap, -6}, {-30 + flap, -10}}), RED, 3.5f, 1.5f, 120);
    } else if (outfit == Outfit::Dino) {
        // The tail's root bobs with the body while its two outer points stay at a fixed height.
        shape(cv, pts({{-8, -22 + b}, {-34, -14}, {-40, -6}, {-10, -12 + b}}), GREEN, 3.5f, 1.5f, 121);
    } else if (outfit == Outfit::Jetpack) {
        // Flame radius 6, 8 or 10 by tick. Adding 3 before the second remainder keeps the step
        // within 0 to 2 for a negative counter too: -1 gives 2.
        const float flick = 6.0f + 2.0f * static_cast<float>(((boil % 3) + 3) % 3);
        for (int s = -1; s <= 1; s += 2) {
            const float fx = 24.0f * static_cast<float>(s);
            // Flames go before the tank, whose bottom edge is at -26 + b, so the part of a large
            // flame above that edge is hidden.
            blob(cv, {fx, -20 + b}, flick, ORANGE, 2, 160 + s);
            blob(cv, {fx, -22 + b}, flick / 2, YELLOW, 1.5f, 162 + s);
            box(cv, {fx - 8, -60 + b, 16, 34}, TAN, 3, 164 + s);
            box(cv, {fx - 6, -66 + b, 12, 8}, RED, 2.5f, 166 + s);
        }
    } else if (outfit == Outfit::Banana) {
        for (int k = 0; k < 3; ++k) {
            const float x = -14.0f + 14.0f * k;
            // The side flaps lean out, as the tip's x is 1.8 times the base's: 14 becomes 25.2.
            // The tips end 27 above the head's centre, so they show over it.
            shape(cv, pts({{x - 6, -44 + b}, {x + 6, -44 + b}, {1.8f * x, -88 + b}}), YELLOW, 3, 1.2f, 166 + k);
        }
    }
}

// Works out the pose anew from walk, so the caller must pass the value it gave outfit_back(), or
// the two layers hop apart.
void outfit_front(Canvas& cv, std::optional<Outfit> outfit, float walk, bool scream) {
    if (!outfit) return;
    if (Front f = front(*outfit)) f(cv, pose(walk), scream);
}

}  // namespace crude
