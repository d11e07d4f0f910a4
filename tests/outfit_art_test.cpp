/*
 * Tests the outfit drawings by comparing pixels on a small software screen. An outfit is drawn in
 * two passes, one before the toddler and one after; dressed builds the whole figure and layer
 * shows one pass alone. The comparisons hold boil equal, so a difference comes from the outfit,
 * the pose or the stride. The eye patch test counts dark pixels instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/outfits.h"
#include "view/crude/art.h"
#include "view/crude/outfit_art.h"
#include "paper.h"

using namespace crude;

namespace {
using Sheet = std::unique_ptr<Paper>;

// The toddler in an outfit (or none), feet at (80, 170); mirror faces it left.
Sheet dressed(std::optional<Outfit> id, bool scream = false, float walk = 0.0f, float mirror = 1.0f, int b = 3) {
    auto p = std::make_unique<Paper>(160, 180);
    p->draw(b, [&](Canvas& cv) {
        CanvasFrame f(cv, {80, 170}, 0.0f, mirror, 1.0f);
        outfit_back(cv, id, walk);
        toddler(cv, walk, 20, scream, false, {});
        outfit_front(cv, id, walk, scream);
    });
    return p;
}

// One layer alone on the paper.
Sheet layer(std::optional<Outfit> id, bool back) {
    auto p = std::make_unique<Paper>(160, 180);
    p->draw(3, [&](Canvas& cv) {
        CanvasFrame f(cv, {80, 170});
        if (back) outfit_back(cv, id, 0.5f);
        else outfit_front(cv, id, 0.5f, false);
    });
    return p;
}

bool same(const Sheet& a, const Sheet& b) { return a->screen.same_pixels(b->screen); }
}  // namespace

TEST(OutfitArt, EveryOutfitLooksLikeItselfAndNothingElse) {
    const Sheet bare = dressed(std::nullopt);
    std::vector<Sheet> all;
    for (std::size_t i = 0; i < OUTFITS.size(); ++i) {
        // Takes the table index as the enum value, so the ids in the messages are right only while
        // OUTFITS and the enum keep the same order.
        all.push_back(dressed(static_cast<Outfit>(i)));
        EXPECT_FALSE(same(all.back(), bare)) << OUTFITS[i].id;
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(same(all[i], all[j])) << OUTFITS[i].id << " vs " << OUTFITS[j].id;
}

TEST(OutfitArt, OnlyCapeTailJetpackAndPeelsDrawBehind) {
    // The baseline for both layers: a pass that draws nothing must match it pixel for pixel.
    const Sheet blank = layer(std::nullopt, true);
    for (std::size_t i = 0; i < OUTFITS.size(); ++i) {
        const auto o = static_cast<Outfit>(i);
        const bool back = o == Outfit::Cape || o == Outfit::Dino || o == Outfit::Jetpack || o == Outfit::Banana;
        EXPECT_EQ(!same(layer(o, true), blank), back) << o << " behind";
        EXPECT_EQ(!same(layer(o, false), blank), o != Outfit::Cape) << o << " in front";
    }
}

TEST(OutfitArt, ShadesComeOffForAScream) {
    EXPECT_TRUE(same(dressed(Outfit::Shades, true), dressed(std::nullopt, true)));
    EXPECT_FALSE(same(dressed(Outfit::Shades, false), dressed(std::nullopt, false)));
    // Other hats stay on through a tantrum.
    EXPECT_FALSE(same(dressed(Outfit::Party, true), dressed(std::nullopt, true)));
}

TEST(OutfitArt, TheCapeFlapsWithTheStrideEvenWhileBoilHolds) {
    EXPECT_FALSE(same(layer(Outfit::Cape, true), layer(std::nullopt, true)));
    auto cape = [](float walk) {
        auto p = std::make_unique<Paper>(160, 180);
        p->draw(3, [&](Canvas& cv) {
            CanvasFrame f(cv, {80, 170});
            outfit_back(cv, Outfit::Cape, walk);
        });
        return p;
    };
    // Equal strides must give equal pixels first; otherwise the difference on the next line would
    // prove nothing about the stride.
    EXPECT_TRUE(same(cape(0.0f), cape(0.0f)));
    EXPECT_FALSE(same(cape(0.0f), cape(2.0f)));
}

TEST(OutfitArt, TheEyePatchFollowsTheFacingEye) {
    // Ink round one eye: the patch outweighs a pupil many times over.
    auto ink = [](const Sheet& s, int x0) {
        int n = 0;
        // The window is 14 pixels square: columns x0 to x0 + 13 and rows 98 to 111, around y 105.
        // A pixel counts as ink when red, green and blue are all below 0x40.
        for (int x = x0; x < x0 + 14; ++x)
            for (int y = 170 - 65 - 7; y < 170 - 65 + 7; ++y) {
                const uint32_t c = s->at(x, y);
                n += ((c >> 16) & 0xff) < 0x40 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
            }
        return n;
    };
    // What the outfit adds over the bare toddler facing the same way.
    auto added = [&](float mirror, int x0) {
        return ink(dressed(Outfit::Pirate, false, 0.0f, mirror), x0) -
               ink(dressed(std::nullopt, false, 0.0f, mirror), x0);
    };
    // The two windows mirror each other about x 80: columns 81 to 94 become 78 down to 65. Turning
    // the toddler must therefore move the patch from one window to the other.
    EXPECT_GT(added(1, 81), 2 * added(1, 65));
    EXPECT_GT(added(-1, 65), 2 * added(-1, 81));
}
