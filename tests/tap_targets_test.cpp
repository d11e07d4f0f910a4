// The tap-target check: a real screen passes; the same screen with a button shrunk under a thumb's
// size, or pushed over its neighbour, fails on that button.
#include <gtest/gtest.h>

#include "tools/tap_check.h"
#include "view/menus/menus.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
constexpr float MIN_UNITS = MIN_TAP_PT * 720.0f / SMALLEST_PHONE_PT_W;

ButtonHit& find(std::vector<ButtonHit>& targets, const std::string& id) {
    for (ButtonHit& b : targets)
        if (b.id == id) return b;
    ADD_FAILURE() << "no " << id;
    return targets.front();
}
}  // namespace

TEST(TapTargets, TheTitlePassesAndAShrunkOrOverlappingButtonFails) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 3;
    g.draw();
    const std::vector<ButtonHit> title(g.input.btns.begin(), g.input.btns.end());
    ASSERT_GE(title.size(), 7u);
    EXPECT_EQ(tap_faults(title, MIN_UNITS), std::vector<std::string>{});

    std::vector<ButtonHit> shrunk = title;
    find(shrunk, "moves").r.h = 80;  // 40 pt on the smallest phone
    const std::vector<std::string> small = tap_faults(shrunk, MIN_UNITS);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].rfind("moves ", 0), 0u) << small[0];
    EXPECT_NE(small[0].find("under a thumb's size"), std::string::npos);

    std::vector<ButtonHit> pushed = title;
    find(pushed, "trip").r.x -= 40;  // onto DAILY beside it
    const std::vector<std::string> over = tap_faults(pushed, MIN_UNITS);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_NE(over[0].find("overlaps trip"), std::string::npos) << over[0];
}
