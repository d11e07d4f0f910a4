/*
 * Plays party mode through the game's own actions, from the setup screen to the final ranking, a
 * rematch and an early exit. host prepares a game that may start a party, and play_turn ends one
 * turn at a chosen total without simulating the round. Scores gather in modes.party in playing
 * order, and party_ranking and party_tied work from them. The host's own perk must be back between
 * goes and after leaving.
 */
#include <gtest/gtest.h>

#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// A player some rounds in with a perk on, on the title screen.
Game& host(TestRig& rig) {
    // rounds_played has to be above zero, or the Party action is refused. The perk is set so that
    // the tests can see it put aside and given back.
    Game& g = rig.g();
    g.progress.rounds_played = 4;
    g.shop.perk = Perk::Lungs;
    return g;
}

// The current player's round ends busted, so the total is exactly the chaos.
void play_turn(Game& g, int total) {
    activate(g, Action::PartyGo);
    ASSERT_EQ(g.shell.screen, Screen::Intro);
    // Set by hand in place of the Go action. No frame runs after this, so chaos still holds the
    // total when finish_round reads it.
    g.shell.screen = Screen::Play;
    g.score.chaos = static_cast<float>(total);
    g.round.outcome = Outcome::Busted;
    finish_round(g);
}
}  // namespace

TEST(Party, TurnsHandOverInOrderAndRankTheTotals) {
    TestRig rig;
    Game& g = host(rig);
    activate(g, Action::Party);
    EXPECT_EQ(g.shell.screen, Screen::PartySetup);
    activate(g, Action::Party3);
    EXPECT_EQ(g.shell.screen, Screen::PartyNext);
    EXPECT_EQ(g.modes.party.players, 3);
    EXPECT_EQ(g.modes.party.turn, 0);
    EXPECT_TRUE(g.modes.party.twist.has_value()) << "every party has a twist";
    EXPECT_EQ(g.modes.party.aisle, Aisle::Zindle) << "the only aisle open";

    // The second player wins and the third comes last, so the ranking by index is 1, 0, 2, which
    // differs from the playing order.
    const int totals[] = {18420, 26310, 9875};
    uint64_t store = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.modes.party.turn, k);
        play_turn(g, totals[k]);
        EXPECT_EQ(g.modes.twist, g.modes.party.twist);
        // The first turn's hash is the reference: the later turns must match it, and the rematch
        // below must not.
        if (k == 0) store = g.modes.setup_hash;
        EXPECT_EQ(g.modes.setup_hash, store) << "every player gets the same store";
        EXPECT_EQ(g.shell.screen, Screen::Results);
        // turn counts players from 0, while the result counts them from 1.
        EXPECT_EQ(g.modes.result.party.player, k + 1);
        EXPECT_EQ(g.modes.result.party.players, 3);
        EXPECT_EQ(g.shop.perk, Perk::Lungs) << "the perk is back between goes";
        ASSERT_EQ(g.modes.party.scores.size(), static_cast<std::size_t>(k + 1));
        EXPECT_EQ(g.modes.party.scores.back(), totals[k]);
        EXPECT_EQ(party_done(g.modes), k == 2);
        // Space does not skip a player's turn.
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = Key::Space;
        g.on_input(ev);
        EXPECT_EQ(g.shell.screen, Screen::Results);
        if (k < 2) activate(g, Action::PartyNext);
    }
    EXPECT_EQ(party_ranking(g), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(party_tied(g));

    activate(g, Action::PartyEnd);
    EXPECT_EQ(g.shell.screen, Screen::PartyEnd);
    RecordingCanvas rec;
    g.pf.canvas = &rec;
    g.draw();
    EXPECT_NE(rec.find("Player 3 carries the shopping."), nullptr);
    const auto* first = rec.find("1st");
    ASSERT_NE(first, nullptr);
    // Place and name are separate texts on the canvas, so an equal y is what shows that they share
    // a row.
    for (const auto& [place, who] : {std::pair{"1st", "Player 2"}, {"2nd", "Player 1"}, {"3rd", "Player 3"}}) {
        const auto* a = rec.find(place);
        const auto* b = rec.find(who);
        ASSERT_TRUE(a && b) << place;
        EXPECT_FLOAT_EQ(a->pos.y, b->pos.y) << place << " is " << who;
    }
    EXPECT_NE(rec.find("26,310"), nullptr);

    // A rematch: a new store, the same players, straight to player 1.
    const unsigned long long seed = g.modes.party.seed;
    activate(g, Action::PartyAgain);
    EXPECT_EQ(g.shell.screen, Screen::PartyNext);
    EXPECT_EQ(g.modes.party.players, 3);
    EXPECT_EQ(g.modes.party.turn, 0);
    EXPECT_TRUE(g.modes.party.scores.empty());
    EXPECT_NE(g.modes.party.seed, seed);
    play_turn(g, 500);
    EXPECT_NE(g.modes.setup_hash, store);
    EXPECT_EQ(g.shop.perk, Perk::Lungs) << "a rematch keeps the perk the first party put aside";
    activate(g, Action::Home);
    EXPECT_TRUE(g.modes.party.empty());
    EXPECT_EQ(g.shop.perk, Perk::Lungs);
}

TEST(Party, TieTestLooksAtTheTopTwoOnly) {
    // scores is in playing order, and ranking holds indexes into it, best first. Equal scores keep
    // their playing order: 9000, 200, 200, 9001 ranks as 3, 0, 1, 2. That row is no tie, although
    // two scores are equal, because 9001 beats 9000.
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
        // Stays at 4 while the rows hold from none to four scores, so the ranking must go by the
        // scores recorded and not by the size of the party.
        g.modes.party.players = 4;
        g.modes.party.scores = c.scores;
        EXPECT_EQ(party_tied(g), c.tied) << c.scores.size();
        EXPECT_EQ(party_ranking(g), c.ranking) << c.scores.size();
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
        activate(g, Action::Party);
        activate(g, Action::Party4);
        play_turn(g, 1234);
        // The cases are three points on one path: the results after player 1, then the hand-over
        // card, then player 2's round. Wrapping where in std::string compares the text; two plain
        // pointers would compare addresses.
        if (std::string(c.where) != "results after player 1") {
            activate(g, Action::PartyNext);
            if (std::string(c.where) == "player 2's round") {
                activate(g, Action::PartyGo);
                activate(g, Action::Go);
                EXPECT_EQ(perk_in_play(g), std::nullopt);
                // quit is a button of the pause card, so the round is paused before it is pressed.
                activate(g, Action::Pause);
            }
        }
        activate(g, c.button);
        EXPECT_EQ(g.shell.screen, Screen::Title);
        EXPECT_TRUE(g.modes.party.empty());
        EXPECT_EQ(perk_in_play(g), Perk::Lungs);
        // A later free round is no party round: Dad may come, the perk is on.
        g.round.aisle = Aisle::Zindle;
        start_round(g);
        EXPECT_FALSE(fair(g.modes));
        EXPECT_EQ(g.shop.perk, Perk::Lungs);
    }
}

TEST(Party, RefusedBeforeTheFirstRoundAndPlayedInAnOpenAisle) {
    TestRig rig;
    Game& g = rig.g();
    activate(g, Action::Party);
    // A new game has no rounds played, so the action leaves the title screen up; the same action
    // goes through once a round is counted.
    EXPECT_EQ(g.shell.screen, Screen::Title);
    g.progress.rounds_played = 1;
    g.progress.stars_ever = 100;
    activate(g, Action::Party);
    activate(g, Action::Party2);
    // Accepts whichever aisle the party picked, as long as this progress has it open.
    EXPECT_TRUE(aisle_open(g.progress, aisle_row(g.modes.party.aisle)));
    EXPECT_EQ(g.modes.party.players, 2);
}
