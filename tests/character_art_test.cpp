/*
 * Draws single characters onto small sheets and judges them by their pixels, either by comparing
 * two whole sheets or by reading the colour at a known point. Each sheet comes from figure, which
 * moves the origin to the character's feet and runs the drawing call it is given. Whole-sheet
 * comparisons keep the boil number equal on both sides, because some details change with it. Many
 * tests pair an expected match with an expected difference, so that a match cannot come from an
 * input that never matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/shopper_types.h"
#include "view/crude/art.h"
#include "sim/round/actors.h"
#include "sim/round/shopper.h"
#include "paper.h"

using namespace crude;

namespace {
// A figure drawn with its feet at (80, 150).
using Sheet = std::unique_ptr<Paper>;

// The origin is moved to (80, 170), so a point (x, y) of the figure lands on pixel (80 + x, 170 +
// y). The tests that sample a lamp rely on this offset.
Sheet figure(int boil, const std::function<void(Canvas&)>& fn) {
    auto p = std::make_unique<Paper>(160, 180);
    p->draw(boil, [&](Canvas& cv) {
        CanvasFrame f(cv, {80, 170});
        fn(cv);
    });
    return p;
}

bool same(const Sheet& a, const Sheet& b) { return a->screen.same_pixels(b->screen); }
}  // namespace

// Belly is held to 0 to 100 for drawing: 150 looks like 100 and -20 looks like 0.
TEST(CharacterArt, ToddlerLoadCapsAtAFullNappy) {
    auto with_belly = [](float belly) { return figure(3, [=](Canvas& cv) { toddler(cv, 0.4f, belly, false, false, {}); }); };
    EXPECT_TRUE(same(with_belly(150), with_belly(100)));
    EXPECT_FALSE(same(with_belly(99), with_belly(100)));  // stink lines appear at 100
    EXPECT_TRUE(same(with_belly(-20), with_belly(0)));
}

TEST(CharacterArt, FullNappyStinkLinesShowWholly) {
    // Three lines 24 units long and 3 wide: nearly all of their pixels must show, screaming or not.
    auto green = [](float belly, bool scream) {
        auto p = figure(4, [=](Canvas& cv) { toddler(cv, 0.4f, belly, scream, false, {}); });
        int n = 0;
        // Counts exact matches only, so pixels blended at a line's edge are left out. Three lines
        // of 24 by 3 cover about 216 pixels, and more than 150 must be pure green. The zero at 99
        // shows that nothing else on the figure has this colour.
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 160; ++x) n += p->at(x, y) == 0x3cb043u;  // GREEN
        return n;
    };
    for (bool scream : {false, true}) {
        SCOPED_TRACE(scream);
        EXPECT_EQ(green(99, scream), 0);
        EXPECT_GT(green(100, scream), 150);
    }
}

TEST(CharacterArt, ScreamingToddlerIgnoresSugarAndLook) {
    auto pose = [](bool sugar, Vec2 look) {
        return figure(2, [=](Canvas& cv) { toddler(cv, 0, 50, true, sugar, look); });
    };
    EXPECT_TRUE(same(pose(false, {}), pose(true, {1, 0})));
    // The same change of sugar on a calm toddler must show, which proves that it is the scream
    // that hides it.
    auto calm = [](bool sugar) { return figure(2, [=](Canvas& cv) { toddler(cv, 0, 50, false, sugar, {}); }); };
    EXPECT_FALSE(same(calm(false), calm(true)));
}

TEST(CharacterArt, OnlyStridingStatesSwingTheLegs) {
    const ShopperType& bert = shopper_type("Old Bert");
    struct Case {
        ShopperState state;
        bool swings;
    };
    for (Case c : {Case{ShopperState::Browse, false}, Case{ShopperState::Frozen, false}, Case{ShopperState::Walk, true},
                   Case{ShopperState::Flee, true}, Case{ShopperState::Leave, true}, Case{ShopperState::Tattle, true}}) {
        // Only the walk phase differs between the two drawings compared, so any difference is the
        // stride. A standing state has to ignore the phase altogether.
        auto at_walk = [&](float w) {
            return figure(1, [&](Canvas& cv) { shopper(cv, bert, w, c.state, {}, 7); });
        };
        EXPECT_EQ(!same(at_walk(0.0f), at_walk(1.3f)), c.swings) << c.state;
    }
}

TEST(CharacterArt, ARestockingShopperStandsAsABrowsingOne) {
    const ShopperType& gary = shopper_type(ShopperKind::Gary);
    auto in = [&](ShopperState st) { return figure(1, [&](Canvas& cv) { shopper(cv, gary, 0.7f, st, {1, 0}, 5); }); };
    EXPECT_TRUE(same(in(ShopperState::Restock), in(ShopperState::Browse)));
    // The frozen pose is the control: it shows that the state does alter this shopper's drawing.
    EXPECT_FALSE(same(in(ShopperState::Restock), in(ShopperState::Frozen)));
}

TEST(CharacterArt, FilmingTeenBlinksItsRecordingLamp) {
    const ShopperType& teen = shopper_type("Teen");
    // The lamp sits at (15, -106) of the figure.
    for (int b = 0; b < 4; ++b) {
        Sheet p = figure(b, [&](Canvas& cv) { shopper(cv, teen, 0, ShopperState::Film, {}, 3); });
        // The lamp lands on pixel (95, 64), red on even boils and grey on odd ones.
        EXPECT_EQ(p->at(80 + 15, 170 - 106), b % 2 == 0 ? 0xe8322eu : 0x5c5c5cu) << "boil " << b;
        Sheet chest = figure(b, [&](Canvas& cv) { shopper(cv, teen, 0, ShopperState::Browse, {}, 3); });
        EXPECT_EQ(chest->at(80 + 15, 170 - 106), PAPER_GREY);  // no raised phone, no lamp
    }
}

TEST(CharacterArt, MopBotLampBlinksOnlyWhileBusy) {
    for (int b = 0; b < 2; ++b) {
        Sheet busy = figure(b, [](Canvas& cv) { mopbot(cv, 0.5f, true); });
        Sheet idle = figure(b, [](Canvas& cv) { mopbot(cv, 0.5f, false); });
        // Pixel (80, 136) is the lamp. Busy, it is red on boil 0 and grey on boil 1; idle, it
        // stays grey on both.
        EXPECT_EQ(busy->at(80, 170 - 34), b == 0 ? 0xe8322eu : 0x5c5c5cu);
        EXPECT_EQ(idle->at(80, 170 - 34), 0x5c5c5cu);
    }
}

TEST(CharacterArt, EveryMumStateDrawsItsOwnFace) {
    // Looking and hunting share the angry face.
    EXPECT_TRUE(same(figure(0,
                            [](Canvas& cv) {
                                mum(cv, MumState::Look, 0, {1, 0});
                            }),
                     figure(0, [](Canvas& cv) {
                         mum(cv, MumState::Hunt, 0, {1, 0});
                     })));
    // Hunt is left out because it draws the same as Look and would fail the comparison of pairs
    // below.
    const MumState states[] = {MumState::Browse, MumState::Warn, MumState::Look, MumState::Gag, MumState::Slip};
    std::vector<Sheet> faces;
    for (MumState st : states) faces.push_back(figure(0, [&](Canvas& cv) { mum(cv, st, 0, {1, 0}); }));
    // Starting j after i compares each of the ten pairs once and never a sheet with itself.
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_FALSE(same(faces[i], faces[j])) << states[i] << " vs " << states[j];
    // Whipping hair moves the beehive.
    EXPECT_FALSE(same(faces[0], figure(0, [](Canvas& cv) { mum(cv, MumState::Browse, 0, {1, 0}, 10); })));
}
