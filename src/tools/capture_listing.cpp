// Pictures for the store listing: the icon (the toddler mid-tantrum on the aisle floor) and
// the feature graphic (a busy moment of play beside the title).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content/palette.h"
#include "view/crude/art.h"
#include "sim/game.h"
#include "sim/round/round.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "sim/shell/shell.h"

void setup_play(Game& g);

namespace {
// Draws the world view scaled by k with world point `focus` at pixel `at`.
void world_at(Game& g, Canvas& cv, float k, Vec2 focus, Vec2 at, float view_w, float view_h) {
    const float vw = g.shell.vw, vh = g.shell.vh;
    g.shell.vw = view_w / k;
    g.shell.vh = view_h / k;
    g.round.cam_y = focus.y - at.y / k;
    // world_off centres the store across the view; shift it so focus lands on at.
    const float dx = at.x - (g.shell.vw / 2 - 360.0f + focus.x) * k;
    {
        CanvasFrame f(cv, {dx, 0}, 0.0f, k, k);
        draw_world(g);
    }
    g.shell.vw = vw;
    g.shell.vh = vh;
}

// Groceries strewn on the floor round p, as if swept off in one go.
void strew(RoundState& round, Vec2 p, float spread) {
    using K = ItemKind;
    static constexpr ItemKind KINDS[] = {K::Cereal, K::Eggs, K::Can,     K::Candy, K::Crisps,
                                         K::Banana, K::Milk, K::Cookies, K::Jam,   K::Choc};
    int k = 0;
    for (Item& it : round.items) {
        if (!it.shelf || it.disp >= 0 || std::fabs(it.p.y - p.y) > 400) continue;
        const float a = 2.39996f * static_cast<float>(k);
        const float r = spread * (0.5f + 0.5f * std::fmod(0.37f * static_cast<float>(k), 1.0f));
        it.shelf = false;
        it.kind = KINDS[k];
        it.p = p + Vec2{std::cos(a) * r, std::sin(a) * r * 0.6f - 20};
        it.rot = a;
        it.z = 0;
        it.v = {};
        if (++k == static_cast<int>(std::size(KINDS))) break;
    }
}
}  // namespace

void setup_icon(Game& g) {
    g.progress.rounds_played = 5;
    choose_aisle(g.round, Aisle::Zindle);
    start_round(g);
    show_screen(g.shell, Screen::Play);
    g.crowd.shoppers.clear();
    g.mum.p = {535, 120};
    g.toddler.pp = {185, 1290};
    g.toddler.pv = {};
    g.toddler.pface = 1;
    g.toddler.scream_t = 0.6f;
    g.toddler.walk_ph = 2.1f;
    g.shop.outfit = Outfit::Party;
    strew(g.round, g.toddler.pp, 105);
    // An egg and a jar of jam that did not survive the fall.
    g.mess.slicks.push_back({g.toddler.pp + Vec2{62, 46}, 30, hex(0xffd23f), SlickKind::Splat, 2, 23, 0.0f});
    g.mess.slicks.push_back({g.toddler.pp + Vec2{-70, 30}, 26, hex(0xc2337a), SlickKind::Splat, 2, 71, 0.0f});
    g.mess.rings.push_back({g.toddler.pp + Vec2{0, -40}, 0.12f});
}

void capture_icon(Game& g, Canvas& cv) {
    world_at(g, cv, 3.3f, g.toddler.pp + Vec2{0, -40}, {512, 560}, g.shell.vw, g.shell.vh);
}

// The same moment drawn smaller, so a launcher's mask of any shape keeps the toddler and her mess
// inside the middle four fifths; the aisle floor runs out to the edges.
void capture_icon_maskable(Game& g, Canvas& cv) {
    world_at(g, cv, 3.3f * 0.8f, g.toddler.pp + Vec2{0, -40}, {512, 532}, g.shell.vw, g.shell.vh);
}

void setup_feature(Game& g) {
    setup_play(g);
    g.score.stamps.clear();
    g.score.pa.t = 0;
    g.toddler.scream_t = 0.5f;
    g.shop.outfit = Outfit::Viking;
    g.mum.p = {520, 1470};
    g.mum.dir = (g.toddler.pp - g.mum.p).unit();
    g.mess.rings.push_back({g.toddler.pp + Vec2{0, -30}, 0.3f});
    strew(g.round, g.toddler.pp + Vec2{20, 30}, 90);
    g.mess.slicks.push_back({g.toddler.pp + Vec2{70, 60}, 28, hex(0xffd23f), SlickKind::Splat, 2, 31, 0.0f});
}

namespace {
// A heading whose letters tilt and bob each its own way; every outline goes down before any
// fill, so a fat outline never bites into the letter before it.
void tilted_word(Canvas& cv, const std::string& word, Vec2 at, float size, Color col, int salt) {
    std::vector<std::pair<std::string, Vec2>> letters;
    float x = at.x;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string l = word.substr(i, 1);
        const float fi = static_cast<float>(i + static_cast<std::size_t>(salt));
        letters.push_back({l, {x, at.y + 0.05f * size * std::sin(1.7f * fi)}});
        x += cv.measure(l, size);
    }
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto& [l, p] = letters[i];
            const float w = cv.measure(l, size);
            CanvasFrame f(cv, p + Vec2{w / 2, 0}, 0.07f * std::sin(2.3f * static_cast<float>(i) + salt));
            if (pass == 0) cv.text(l, {-w / 2, 0}, size, Color{0, 0, 0, 0}, TextAlign::Left, 12, INK);
            else cv.text(l, {-w / 2, 0}, size, col);
        }
}
}  // namespace

void capture_feature(Game& g, Canvas& cv) {
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const float split = 430;
    world_at(g, cv, 1.3f, {360, 1290}, {split + (g.shell.vw - split) / 2, 250}, g.shell.vw - split, g.shell.vh);
    // The title panel covers the store's left edge with a torn line.
    crude::Pts edge{{0, 0}, {split, 0}};
    for (int k = 0; k <= 10; ++k)
        edge.push_back({split + 14 * std::sin(1.9f * static_cast<float>(k)), g.shell.vh * k / 10.0f});
    edge.push_back({0, g.shell.vh});
    crude::shape(cv, edge, BG, 6, 2.0f, 900);
    for (int k = 0; k < 6; ++k) cv.disc({215, 420}, 150.0f - 22.0f * k, crude::at(ACCENT, 0.03f + 0.008f * k));
    tilted_word(cv, "AISLE", {34, 110}, 96, WHITE, 1);
    tilted_word(cv, "ZINDLE", {34, 205}, 96, WHITE, 3);
    tilted_word(cv, "SKRUMBLE", {34, 298}, 88, YELLOW, 5);
    crude::text(cv, {34, 350}, "Wreck the aisle. Don't get caught.", 27, crude::mix(RED, 0.2f, WHITE));
    {
        CanvasFrame f(cv, {215, 486}, 0.08f, 1.35f, 1.35f);
        crude::shadow(cv, 22);
        crude::toddler(cv, 2.4f, 100, true, false, {});
    }
    const ItemKind flying[] = {ItemKind::Eggs, ItemKind::Cereal, ItemKind::Jam, ItemKind::Can};
    const Vec2 at[] = {{70, 440}, {120, 400}, {320, 410}, {370, 455}};
    for (int k = 0; k < 4; ++k) {
        CanvasFrame f(cv, at[k], 0.7f * static_cast<float>(k) - 1.0f, 1.7f, 1.7f);
        crude::item(cv, flying[k], 910 + k);
    }
}
