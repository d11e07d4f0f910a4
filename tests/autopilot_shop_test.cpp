/*
 * Starts the bot on the results screen and runs real frames until a round is being played again,
 * then compares the screens it went through and what it bought. One test gives it stickers enough
 * for a purchase, the other leaves it short, so the way back skips the shop.
 */
#include <gtest/gtest.h>

#include "tools/autopilot.h"
#include "test_game.h"

namespace {
// Frames until the bot is back in a round or the time runs out; the screens it passed through.
std::vector<Screen> run_until_play(Game& g, Autopilot& bot, float seconds) {
    std::vector<Screen> seen;
    const float dt = 1.0f / 60.0f;
    for (float t = 0; t < seconds && g.shell.screen != Screen::Play; t += dt) {
        g.frame(dt);
        g.draw();
        bot.step(dt);
        // A screen is noted when it changes, not once a frame, so one visited twice, like the
        // title either side of the shop, is listed twice.
        if (seen.empty() || seen.back() != g.shell.screen) seen.push_back(g.shell.screen);
    }
    return seen;
}
}  // namespace

TEST(AutopilotShop, BuysWhatItCanAffordThroughTheShopThenPlaysOn) {
    ScratchDir dir;
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    g.progress.rounds_played = 3;
    g.progress.stickers = 2000;
    g.shop.owned.add(Outfit::Bib);
    g.shell.screen = Screen::Results;
    Autopilot bot(g, 1);
    const auto seen = run_until_play(g, bot, 30);
    EXPECT_EQ(seen, (std::vector<Screen>{Screen::Results, Screen::Title, Screen::Shop, Screen::Title, Screen::Aisles, Screen::Intro, Screen::Play}));
    ASSERT_EQ(bot.bought.size(), 1u);
    EXPECT_EQ(bot.bought[0], (std::pair<std::string, int>{"moustache", 900}));
    EXPECT_EQ(g.shop.outfit, Outfit::Moustache);
    // One purchase and no more: 2000 - 900 = 1100.
    EXPECT_EQ(g.progress.stickers, 1100);
    // A second rig on the same directory starts from what the first one saved.
    TestRig reloaded(1, dir.path);
    EXPECT_TRUE(reloaded.g().shop.owned.has(Outfit::Moustache));
}

TEST(AutopilotShop, ShortOfStickersItGoesStraightAgain) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 3;
    g.progress.stickers = 599;
    g.shell.screen = Screen::Results;
    Autopilot bot(g, 1);
    EXPECT_EQ(run_until_play(g, bot, 10), (std::vector<Screen>{Screen::Results, Screen::Intro, Screen::Play}));
    EXPECT_TRUE(bot.bought.empty());
}
