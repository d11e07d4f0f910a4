#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "test_game.h"

namespace {
// A player some rounds in with a perk on, on the title screen.
Game& host(TestRig& rig) {
    Game& g = rig.g();
    g.rounds_played = 4;
    g.perk = "lungs";
    return g;
}

// The current player's round ends busted, so the total is exactly the chaos.
void play_turn(Game& g, int total) {
    g.activate("party_go");
    ASSERT_EQ(g.screen, Screen::Intro);
    g.screen = Screen::Play;
    g.chaos = static_cast<float>(total);
    g.outcome = Outcome::Busted;
    g.finish_round();
}
}  // namespace

TEST(Party, TurnsHandOverInOrderAndRankTheTotals) {
    TestRig rig;
    Game& g = host(rig);
    g.activate("party");
    EXPECT_EQ(g.screen, Screen::PartySetup);
    g.activate("party_3");
    EXPECT_EQ(g.screen, Screen::PartyNext);
    EXPECT_EQ(g.party.players, 3);
    EXPECT_EQ(g.party.turn, 0);
    EXPECT_TRUE(g.party.twist.has_value()) << "every party has a twist";
    EXPECT_EQ(g.party.aisle, Aisle::Zindle) << "the only aisle open";

    const int totals[] = {18420, 26310, 9875};
    uint64_t store = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.party.turn, k);
        play_turn(g, totals[k]);
        EXPECT_EQ(g.twist, g.party.twist);
        if (k == 0) store = g.setup_hash;
        EXPECT_EQ(g.setup_hash, store) << "every player gets the same store";
        EXPECT_EQ(g.screen, Screen::Results);
        EXPECT_EQ(g.result.party.player, k + 1);
        EXPECT_EQ(g.result.party.players, 3);
        EXPECT_EQ(g.perk, "lungs") << "the perk is back between goes";
        ASSERT_EQ(g.party.scores.size(), static_cast<std::size_t>(k + 1));
        EXPECT_EQ(g.party.scores.back(), totals[k]);
        EXPECT_EQ(g.party_done(), k == 2);
        // Space does not skip a player's turn.
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = Key::Space;
        g.on_input(ev);
        EXPECT_EQ(g.screen, Screen::Results);
        if (k < 2) g.activate("party_next");
    }
    EXPECT_EQ(g.party_ranking(), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(g.party_tied());

    g.activate("party_end");
    EXPECT_EQ(g.screen, Screen::PartyEnd);
    RecordingCanvas rec;
    g.pf.canvas = &rec;
    g.draw();
    EXPECT_NE(rec.find("Player 3 carries the shopping."), nullptr);
    const auto* first = rec.find("1st");
    ASSERT_NE(first, nullptr);
    for (const auto& [place, who] : {std::pair{"1st", "Player 2"}, {"2nd", "Player 1"}, {"3rd", "Player 3"}}) {
        const auto* a = rec.find(place);
        const auto* b = rec.find(who);
        ASSERT_TRUE(a && b) << place;
        EXPECT_FLOAT_EQ(a->pos.y, b->pos.y) << place << " is " << who;
    }
    EXPECT_NE(rec.find("26,310"), nullptr);

    // A rematch: a new store, the same players, straight to player 1.
    const unsigned long long seed = g.party.seed;
    g.activate("party_again");
    EXPECT_EQ(g.screen, Screen::PartyNext);
    EXPECT_EQ(g.party.players, 3);
    EXPECT_EQ(g.party.turn, 0);
    EXPECT_TRUE(g.party.scores.empty());
    EXPECT_NE(g.party.seed, seed);
    play_turn(g, 500);
    EXPECT_NE(g.setup_hash, store);
    EXPECT_EQ(g.perk, "lungs") << "a rematch keeps the perk the first party put aside";
    g.activate("home");
    EXPECT_TRUE(g.party.empty());
    EXPECT_EQ(g.perk, "lungs");
}

TEST(Party, TieTestLooksAtTheTopTwoOnly) {
    struct Case {
        std::vector<int> scores;
        bool tied;
        std::vector<int> ranking;
    } cases[] = {
        {{}, false, {}},
        {{700}, false, {0}},
        {{5000, 5000}, true, {0, 1}},
        {{300, 7000, 7000}, true, {1, 2, 0}},
        {{9000, 200, 200, 9001}, false, {3, 0, 1, 2}},
        {{100, 100, 900}, false, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.g();
        g.party.players = 4;
        g.party.scores = c.scores;
        EXPECT_EQ(g.party_tied(), c.tied) << c.scores.size();
        EXPECT_EQ(g.party_ranking(), c.ranking) << c.scores.size();
    }
}

TEST(Party, LeavingHalfwayDropsThePartyAndGivesThePerkBack) {
    struct Case {
        const char* where;
        const char* button;
    } cases[] = {
        {"hand-over card", "home"},
        {"player 2's round", "quit"},
        {"results after player 1", "home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestRig rig;
        Game& g = host(rig);
        g.activate("party");
        g.activate("party_4");
        play_turn(g, 1234);
        if (std::string(c.where) != "results after player 1") {
            g.activate("party_next");
            if (std::string(c.where) == "player 2's round") {
                g.activate("party_go");
                g.activate("go");
                EXPECT_EQ(g.perk_in_play(), std::nullopt);
                g.activate("pause");
            }
        }
        g.activate(c.button);
        EXPECT_EQ(g.screen, Screen::Title);
        EXPECT_TRUE(g.party.empty());
        EXPECT_EQ(g.perk_in_play(), Perk::Lungs);
        // A later free round is no party round: Dad may come, the perk is on.
        g.aisle = Aisle::Zindle;
        g.start_round();
        EXPECT_FALSE(g.fair());
        EXPECT_EQ(g.perk, "lungs");
    }
}

TEST(Party, RefusedBeforeTheFirstRoundAndPlayedInAnOpenAisle) {
    TestRig rig;
    Game& g = rig.g();
    g.activate("party");
    EXPECT_EQ(g.screen, Screen::Title);
    g.rounds_played = 1;
    g.stars_ever = 100;
    g.activate("party");
    g.activate("party_2");
    EXPECT_TRUE(g.aisle_open(g.aisle_def(g.party.aisle)));
    EXPECT_EQ(g.party.players, 2);
}
