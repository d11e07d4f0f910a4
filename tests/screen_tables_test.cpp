#include <gtest/gtest.h>

#include <cstddef>

#include "sim/shell/screens/screen_rules.h"
#include "test_game.h"
#include "view/screen_draws.h"

namespace {
// Both tables are indexed by the enum: an entry out of place would hand one screen another's rules.
TEST(ScreenTables, EveryScreenHasItsOwnEntries) {
    for (std::size_t i = 0; i < SCREEN_NAMES.names.size(); ++i) {
        const auto s = static_cast<Screen>(i);
        EXPECT_EQ(screen_rules(s).screen, s);
        EXPECT_NE(screen_rules(s).back, nullptr) << s;
        EXPECT_NE(screen_rules(s).update, nullptr) << s;
        EXPECT_NE(screen_rules(s).escape, nullptr) << s;
        EXPECT_EQ(screen_draw(s).screen, s);
        EXPECT_NE(screen_draw(s).draw, nullptr) << s;
    }
}

// The results' age and the title's wait for a second back count on their own screen and stand at
// nought on every other, so coming back to the results waits for the keys again.
TEST(ScreenTables, ClocksRunOnlyOnTheirOwnScreen) {
    constexpr float DT = 1.0f / 30.0f;
    for (std::size_t i = 0; i < SCREEN_NAMES.names.size(); ++i) {
        const auto s = static_cast<Screen>(i);
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = s;
        g.shell.results_age = 1.0f;
        g.input.leave_t = 1.0f;
        g.frame(DT);
        EXPECT_FLOAT_EQ(g.shell.results_age, s == Screen::Results ? 1.0f + DT : 0.0f) << s;
        EXPECT_FLOAT_EQ(g.input.leave_t, s == Screen::Title ? 1.0f - DT : 0.0f) << s;
    }
}
}  // namespace
