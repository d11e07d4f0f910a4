// The sticker shop with a player some way in, and the wardrobe sheet: the toddler in
// every outfit, each labelled.
#include <optional>
#include <string>
#include <vector>

#include "content/aisles.h"
#include "content/outfits.h"
#include "content/perks.h"
#include "view/crude/art.h"
#include "view/crude/outfit_art.h"
#include "view/crude/wrap.h"
#include "sim/game.h"
#include "sim/shell/actions.h"
#include "ports/canvas.h"

// A little of everything a card can say: worn, owned, armed, affordable and out of reach.
void setup_shop(Game& g) {
    g.progress.rounds_played = 14;
    g.progress.stickers = 2650;
    for (Outfit o : {Outfit::Bib, Outfit::Moustache, Outfit::Shades, Outfit::Party}) g.shop.owned.add(o);
    g.shop.owned.add(Perk::Lungs);
    g.shop.outfit = Outfit::Shades;
    g.shop.perk = Perk::Lungs;
    activate(g, Action::Shop);
    // The armed card is a pointer into OUTFITS, found by the enum's value, so the table's rows
    // must stand in the enum's order.
    g.shop.shop_armed = &OUTFITS[static_cast<std::size_t>(Outfit::Chef)];
    g.shell.t = 1.3f;
}

namespace {
// One cell of the sheet. The poses below are filled in by position, so a field added or moved here
// shifts their values.
struct Pose {
    std::optional<Outfit> outfit;
    std::string label;
    float walk = 0.0f;
    float belly = 20.0f;
    bool scream = false;
    bool sugar = false;
    float face = 1.0f;
};

// Draws with the feet as the origin. Only the x scale takes face, so -1 mirrors the figure without
// turning it over. The order is the layering: shadow, back of the outfit, toddler, then the front
// over them.
void dressed(Canvas& cv, const Pose& p, Vec2 feet) {
    using namespace crude;
    CanvasFrame f(cv, feet, 0.0f, 1.25f * p.face, 1.25f);
    shadow(cv, 22);
    outfit_back(cv, p.outfit, p.walk);
    toddler(cv, p.walk, p.belly, p.scream, p.sugar, {0.6f, 0.2f});
    outfit_front(cv, p.outfit, p.walk, p.scream);
}
}  // namespace

void capture_wardrobe(Game& g, Canvas& cv) {
    using namespace crude;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    text(cv, {0, 78}, "THE WARDROBE", 64, YELLOW, g.shell.vw, 10);
    std::vector<Pose> poses;
    for (std::size_t i = 0; i < OUTFITS.size(); ++i) {
        // A third of them mid-stride, so the bob shows.
        Pose p{static_cast<Outfit>(i), std::string(OUTFITS[i].name)};
        p.walk = i % 3 == 1 ? 1.2f : 0.0f;
        // Sugar falls on outfits 2, 6, 10 and so on, the stride on 1, 4, 7, 10, so an outfit 10
        // shows both.
        p.sugar = i % 4 == 2;
        poses.push_back(p);
    }
    // The spare cells: outfits in the toddler's other states.
    poses.push_back({Outfit::Shades, "screaming (no shades)", 0.0f, 20.0f, true});
    poses.push_back({Outfit::Cape, "facing left", 1.2f, 20.0f, false, false, -1.0f});
    poses.push_back({Outfit::Dino, "belly full", 0.6f, 100.0f});
    poses.push_back({Outfit::Golden, "screaming", 0.0f, 60.0f, true});

    const int cols = 6;
    const float cw = g.shell.vw / cols;
    // Five rows of six under the 110 px heading make 30 cells; the four extras leave room for 26
    // outfits.
    const float ch = (g.shell.vh - 110) / 5;
    const AisleDef& floor = aisle_row("zindle");
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const float x = static_cast<float>(i % cols) * cw;
        const float y = 110 + static_cast<float>(i / cols) * ch;
        const bool extra = i >= OUTFITS.size();
        const Rect cell{x + 8, y + 6, cw - 16, ch - 12};
        // Adding the row number staggers the two floor colours. With six columns, cell 6 would
        // otherwise repeat cell 0 right above it; (6 + 1) % 2 picks the other one.
        box(cv, cell, extra ? mix(floor.floor[0], 0.35f, SKY) : floor.floor[(i + i / cols) % 2], 3.5f,
            600 + 5 * static_cast<int>(i));
        dressed(cv, poses[i], {x + cw / 2, y + ch - 62});
        const auto lines = wrap(cv, poses[i].label, cw - 24, 19);
        // A one-line label drops 10 px, about half the 21 px line step, to sit midway in the space
        // of two.
        float ly = y + ch - 36 + (lines.size() > 1 ? 0.0f : 10.0f);
        for (const std::string& l : lines) {
            text(cv, {x, ly}, l, 19, extra ? YELLOW : WHITE, cw, 5);
            ly += 21;
        }
    }
}
