// Every item, icon and figure of the art, enlarged and labelled, on one sheet.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/items.h"
#include "content/shopper_types.h"
#include "view/crude/art.h"
#include "sim/game.h"
#include "ports/canvas.h"

namespace {
using namespace crude;

constexpr Color PAPER = hex(0xe9e2d0);

void label(Canvas& cv, float x, float y, float w, const std::string& s) { text(cv, {x, y}, s, 15, WHITE, w, 4); }

// Draws fn at (x, y) scaled by k, with a ground shadow when it is a figure.
template <class F>
void figure(Canvas& cv, float x, float y, float k, bool shade, F fn) {
    // The frame moves the origin to (x, y), so fn draws round {0, 0} and needs no position of its
    // own; the shadow goes down first to lie under the figure.
    CanvasFrame f(cv, {x, y}, 0.0f, k, k);
    if (shade) shadow(cv, 22);
    fn();
}

// Lays the cells out nine to a row, 9 x 80 = 720 units, the full width of the sheet, and moves y
// past the last row for the next section.
void items_rows(Canvas& cv, float& y) {
    const float cw = 80, ch = 92;
    int i = 0;
    auto cell = [&](const std::string& name, auto draw) {
        // Cell 10, for example, goes to column 1 of row 1: x = 80 and top = y + 92.
        float x = static_cast<float>(i % 9) * cw, top = y + static_cast<float>(i / 9) * ch;
        {
            CanvasFrame f(cv, {x + cw / 2, top + 40}, 0.0f, 2.0f, 2.0f);
            draw();
        }
        label(cv, x, top + 86, cw, name);
        ++i;
    };
    int salt = 3;
    // Each item takes a salt 7 above the last: 10 for the first, then 17. The cell runs its lambda
    // at once and only once, so the references it captures still hold and the salt moves one step
    // per item.
    for (const ItemDef& d : items_table()) cell(std::string(name_of(d.kind)), [&] { item(cv, d.kind, salt += 7); });
    cell("peel", [&] { peel(cv, salt += 7); });
    cell("mystery", [&] { unknown_item(cv, salt += 7); });
    cell("star", [&] { star(cv, {0, 0}, 15, YELLOW, 5); });
    cell("diaper", [&] { diaper(cv, {0, 0}, 1.0f, 6); });
    cell("mum_head", [&] { mum_head(cv, {0, 2}, 1.1f, false); });
    cell("angry", [&] { mum_head(cv, {0, 2}, 1.1f, true); });
    // Rounds up so a part-filled row keeps its full height: 19 cells make 3 rows, 276 units, plus
    // a gap of 8.
    y += std::ceil(static_cast<float>(i) / 9.0f) * ch + 8;
}

void toddler_row(Canvas& cv, float& y) {
    // The figures stand on the feet line, with the label 22 below it and the next section starting
    // 34 below it.
    const float cw = 100, feet = y + 118;
    struct T { const char* name; float walk, belly; bool scream, sugar; };
    const T ts[] = {{"toddler", 0, 0, false, false},  {"stride", 1.5708f, 40, false, false},
                    {"sugar", 0.6f, 20, false, true}, {"belly 100", 0, 100, false, false},
                    {"scream", 0, 60, true, false}};
    float x = cw / 2;
    for (const T& t : ts) {
        figure(cv, x, feet, 1.0f, true, [&] { toddler(cv, t.walk, t.belly, t.scream, t.sugar, {0.6f, 0.2f}); });
        label(cv, x - cw / 2, feet + 22, cw, t.name);
        x += cw;
    }
    figure(cv, x + 6, feet, 1.0f, true, [&] { cart(cv); });
    label(cv, x - cw / 2 + 6, feet + 22, cw, "cart");
    x += cw;
    figure(cv, x, feet, 1.1f, true, [&] { mopbot(cv, 0.8f, true); });
    label(cv, x - cw / 2, feet + 22, cw, "mop-bot busy");
    y = feet + 34;
}

void mum_row(Canvas& cv, float& y) {
    const float cw = 102, feet = y + 138;
    const MumState states[] = {MumState::Browse, MumState::Warn, MumState::Look,
                               MumState::Hunt,   MumState::Gag,  MumState::Slip};
    float x = cw / 2;
    for (MumState st : states) {
        figure(cv, x, feet, 0.78f, true, [&] { mum(cv, st, 0.7f, {0.8f, 0.2f}); });
        label(cv, x - cw / 2, feet + 22, cw, "mum " + std::string(name_of(st)));
        x += cw;
    }
    figure(cv, x, feet, 0.78f, true, [&] { mum(cv, MumState::Browse, 0.0f, {}, 12.0f); });
    label(cv, x - cw / 2, feet + 22, cw, "hair whip");
    y = feet + 34;
}

void shopper_states_row(Canvas& cv, float& y) {
    const float cw = 88, feet = y + 104;
    const ShopperType& teen = shopper_type(ShopperKind::Teen);
    const ShopperState states[] = {ShopperState::Walk, ShopperState::Browse, ShopperState::Frozen, ShopperState::Tattle,
                                   ShopperState::Flee, ShopperState::Slip,   ShopperState::Film,   ShopperState::Leave};
    float x = cw / 2;
    for (ShopperState st : states) {
        figure(cv, x, feet, 0.88f, true, [&] { shopper(cv, teen, 1.0f, st, {0.7f, 0.3f}, 31); });
        label(cv, x - cw / 2, feet + 22, cw, std::string(name_of(st)));
        x += cw;
    }
    y = feet + 34;
}

// Draws the shopper table, then Dad and the cashier, seven to a row over two rows, with i running
// on from the first row into the second. Three extra cells follow the people in the second row, so
// that row has room for four people within the sheet's 720 units: eleven in all. A person past the
// fourteenth would not be drawn.
void shopper_types_rows(Canvas& cv, float& y) {
    struct Who { std::string name; Look look; };
    std::vector<Who> who;
    for (const ShopperType& t : shopper_types()) who.push_back({std::string(t.name), Look{t.col, hat_named(t.hat)}});
    who.push_back({"Dad", Look{hex(0x4a6fa5), Hat::Cap}});
    who.push_back({"Cashier", Look{hex(0xc0392b), Hat::Apron}});
    const float cw = 102;
    size_t i = 0;
    for (int row = 0; row < 2; ++row) {
        float feet = y + 104, x = cw / 2;
        for (int c = 0; c < 7 && i < who.size(); ++c, ++i) {
            const Who& w = who[i];
            if (w.look.hat == Hat::Toddler) {
                // Tyler is a small toddler on the loose.
                figure(cv, x, feet, 0.8f, true, [&] { toddler(cv, 0.8f, 30, false, true, {0.5f, 0}); });
            } else {
                figure(cv, x, feet, 0.88f, true, [&] {
                    shopper(cv, w.look, 0.9f, ShopperState::Walk, {0.7f, 0.2f}, 50 + 17 * static_cast<int>(i));
                });
            }
            label(cv, x - cw / 2, feet + 22, cw, w.name);
            x += cw;
        }
        if (row == 1) {
            {
                CanvasFrame f(cv, {x, feet - 20}, 0.0f, 1.2f, 1.2f);
                foot_ring(cv, 26, INK, 7);
                foot_ring(cv, 26, YELLOW, 3.5f);
            }
            label(cv, x - cw / 2, feet + 22, cw, "foot ring");
            x += cw;
            {
                CanvasFrame f(cv, {x, feet}, 0.0f, 0.85f, 0.85f);
                shadow(cv, 22);
                toddler(cv, 0, 0, false, false, {});
                for (int k = 0; k < 3; ++k) {
                    // The three stars lie on a flat ellipse centred 48 above the feet, reaching 30
                    // to either side and 12 up or down.
                    float a = t_spark(k);
                    star(cv, Vec2{std::cos(a) * 30, -48 + std::sin(a) * 12}, 7, YELLOW, 700 + k);
                }
            }
            label(cv, x - cw / 2, feet + 22, cw, "sparkle");
            x += cw;
            figure(cv, x, feet, 1.1f, true, [&] { mopbot(cv, 2.0f, false); });
            label(cv, x - cw / 2, feet + 22, cw, "mop-bot idle");
        }
        y = feet + 34;
    }
}
}  // namespace

void capture_art(Game& g, Canvas& cv) {
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, PAPER);
    // The sheet is laid out at 720 by 1280, then scaled to fit the view whole and centred. A view
    // of 1080 by 1280 gives k = 1 and a margin of 180 at each side, which the paper above already
    // covers.
    float k = std::min(g.shell.vw / 720.0f, g.shell.vh / 1280.0f);
    CanvasFrame f(cv, {(g.shell.vw - 720.0f * k) / 2, (g.shell.vh - 1280.0f * k) / 2}, 0.0f, k, k);
    // Each section draws from y down and moves it past itself, so the order of these calls is the
    // order on the sheet.
    float y = 10;
    items_rows(cv, y);
    toddler_row(cv, y);
    mum_row(cv, y);
    shopper_states_row(cv, y);
    shopper_types_rows(cv, y);
}
