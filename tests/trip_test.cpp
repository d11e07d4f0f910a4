/*
 * Plays the three-leg shopping trip from start to summary without simulating any round. Each test
 * opens a trip through activate, then play_leg writes a leg's results into the game and calls
 * finish_round, which moves on to the TripNext or TripEnd screen; NextLeg brings up the intro card
 * the next play_leg needs. Along the way modes.run gathers the trip so far, modes.result holds the
 * latest leg and, at the end, the finished trip, and progress keeps what outlives it. Other tests
 * draw the screens into a recording canvas and look for their texts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/commas.h"
#include "content/trip_rules.h"
#include "sim/progress/progress.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Past the tutorial with exactly the stars that open the trip (Fresh Produce still locked).
Game& traveller(TestRig& rig) {
    Game& g = rig.g();
    g.progress.rounds_played = 1;
    g.progress.stars_ever = 6;
    return g;
}

struct Leg {
    float chaos;
    Outcome outcome;
    float damages;
    std::vector<std::pair<const char*, int>> crimes;
};

// The leg on the intro card runs to its end with these results.
void play_leg(Game& g, const Leg& leg) {
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in
    // the same test may just follow from this one.
    ASSERT_EQ(g.shell.screen, Screen::Intro);
    g.shell.screen = Screen::Play;
    g.score.chaos = leg.chaos;
    g.round.outcome = leg.outcome;
    g.mess.damages = leg.damages;
    // Adds to the tally instead of setting it, so reports already counted are kept.
    for (const auto& [crime, n] : leg.crimes) g.mum_watch.crimes[crime] += n;
    finish_round(g);
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Clears the recording first, so a search in the result sees this one picture and nothing from an
// earlier draw or another game.
const RecordingCanvas& drawn(Game& g, RecordingCanvas& rec) {
    rec.clear();
    g.pf.canvas = &rec;
    g.draw();
    return rec;
}
}  // namespace

TEST(Trip, ThreeLegsWithTwoDifferentUpgradesEndWonWithTheirTotals) {
    // Several seeds, because one draw of two different upgrades could be luck.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        TestRig rig(seed);
        Game& g = traveller(rig);
        const int stickers0 = g.progress.stickers;
        activate(g, Action::Trip);
        ASSERT_EQ(g.shell.screen, Screen::Intro);
        EXPECT_EQ(g.modes.run.legs, (std::vector<Aisle>{Aisle::Zindle, Aisle::Frozen, Aisle::Checkout}))
            << "with Fresh Produce locked the middle aisle is Frozen Foods";
        EXPECT_EQ(g.round.aisle, Aisle::Zindle);
        EXPECT_FALSE(g.modes.finale);
        EXPECT_FLOAT_EQ(round_len(g.modes), 120.0f);

        play_leg(g, {9345.0f, Outcome::Checkout, 100.25f, {{"knocking over the eggs", 2}, {"screaming", 1}}});
        EXPECT_EQ(g.shell.screen, Screen::TripNext);
        ASSERT_EQ(g.mum_watch.mum_ups.size(), 1u);
        EXPECT_EQ(g.modes.run.up.id, g.mum_watch.mum_ups[0]);
        // The leg number has already moved on while the TripNext screen is up, before NextLeg is
        // activated.
        EXPECT_EQ(g.modes.run.leg, 1);
        // Read now, because finishing the next leg replaces modes.result.
        const int leg0_stickers = g.modes.result.stickers;

        activate(g, Action::NextLeg);
        EXPECT_EQ(g.round.aisle, Aisle::Frozen);
        EXPECT_TRUE(g.crowd.dad.present) << "Dad always comes in the middle leg";
        play_leg(g, {12000.0f, Outcome::Checkout, 1187.38f, {{"screaming", 2}, {"the Code Brown", 1}}});
        ASSERT_EQ(g.mum_watch.mum_ups.size(), 2u);
        EXPECT_NE(g.mum_watch.mum_ups[0], g.mum_watch.mum_ups[1]) << "the second upgrade is a new one";
        EXPECT_EQ(g.modes.run.up.id, g.mum_watch.mum_ups[1]);
        const int leg1_stickers = g.modes.result.stickers;

        activate(g, Action::NextLeg);
        EXPECT_EQ(g.round.aisle, Aisle::Checkout) << "the finale is played in The Checkout even while it is locked";
        EXPECT_TRUE(g.modes.finale);
        EXPECT_FLOAT_EQ(round_len(g.modes), 30.0f);
        // The finale opens with Mum at full suspicion and already hunting, before any play has
        // happened.
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
        EXPECT_EQ(g.mum.state, MumState::Hunt);
        play_leg(g, {2000.0f, Outcome::Checkout, 0.0f, {}});
        EXPECT_EQ(g.modes.result.total, 7400) << "2000 chaos + 400 checkout + 5000 finale";

        EXPECT_EQ(g.shell.screen, Screen::TripEnd);
        ASSERT_TRUE(g.modes.result.has_trip);
        const TripRun& tr = g.modes.result.trip;
        EXPECT_TRUE(tr.won);
        // Checking out adds a fifth of the chaos: 9345 + 1869 = 11214 and 12000 + 2400 = 14400.
        // With the finale's 7400 the trip comes to 33018.
        EXPECT_EQ(tr.total, 11214 + 14400 + 7400);
        ASSERT_EQ(tr.done.size(), 3u);
        EXPECT_EQ(tr.done[0].name, "Aisle Zindle");
        EXPECT_EQ(tr.done[1].name, "Frozen Foods");
        EXPECT_TRUE(tr.done[2].finale);
        // The legs' damages add up: 100.25 + 1187.38 + 0 = 1287.63, with a tolerance for float
        // sums.
        EXPECT_NEAR(tr.damages, 1287.63, 1e-3);
        // count gives the number of reports, not just whether the crime is present: one scream in
        // the first leg and two in the second make 3.
        EXPECT_EQ(tr.crimes.count("screaming"), 3);
        EXPECT_EQ(tr.crimes.count("knocking over the eggs"), 2);
        EXPECT_EQ(tr.worst, "screaming");
        EXPECT_EQ(tr.worst_n, 3);
        // Which line is picked is left open; it only has to come from the winning set.
        EXPECT_TRUE(has(std::vector<std::string>(TRIP_WIN.begin(), TRIP_WIN.end()), tr.line));
        // 370 stickers are for the finale's 7400 total, and 150 are the bonus for the trip.
        EXPECT_EQ(tr.stickers, leg0_stickers + leg1_stickers + 370 + 150);
        EXPECT_EQ(g.progress.stickers, stickers0 + tr.stickers) << "the legs' stickers and the bonus are all banked";
        EXPECT_EQ(g.progress.trips_done, 1);
        EXPECT_EQ(g.progress.trip_best, tr.total);
    }
}

TEST(Trip, AStrikeCarriesIntoTheNextLegWhereABustEndsTheTripLost) {
    TestRig rig(3);
    Game& g = traveller(rig);
    // An old record just under the 22000 this trip will reach, so that losing can still beat it.
    g.progress.trip_best = 20000;
    activate(g, Action::Trip);
    g.mum_watch.strikes = 1;
    play_leg(g, {15000.0f, Outcome::Checkout, 10.0f, {}});
    activate(g, Action::NextLeg);
    EXPECT_EQ(g.mum_watch.strikes, 1);
    EXPECT_EQ(max_strikes(g.modes), 2) << "the next count busts";
    play_leg(g, {4000.0f, Outcome::Busted, 5.0f, {}});

    EXPECT_EQ(g.shell.screen, Screen::TripEnd);
    EXPECT_FALSE(g.modes.result.trip.won);
    // The first leg gets its fifth for checking out, 15000 + 3000, while the busted leg counts its
    // bare 4000.
    EXPECT_EQ(g.modes.result.trip.total, 18000 + 4000);
    EXPECT_EQ(g.progress.trips_done, 0);
    EXPECT_EQ(g.progress.trip_best, 22000) << "a lost trip still sets the record";
    EXPECT_EQ(g.mum_watch.mum_ups.size(), 1u) << "no upgrade after a bust";
    EXPECT_TRUE(has(std::vector<std::string>(TRIP_LOSE.begin(), TRIP_LOSE.end()), g.modes.result.trip.line));

    // A new trip starts clean.
    activate(g, Action::Trip);
    EXPECT_EQ(g.mum_watch.strikes, 0);
    EXPECT_TRUE(g.mum_watch.mum_ups.empty());
    EXPECT_TRUE(g.modes.run.done.empty());
}

TEST(Trip, TheWorstCrimeIsTheFirstReportedOfTheMostReported) {
    TestRig rig(4);
    Game& g = traveller(rig);
    activate(g, Action::Trip);
    // Eggs are reported first, in leg 0; screaming catches up to three in leg 1, never passes.
    play_leg(g, {5000.0f, Outcome::Checkout, 0.0f, {{"knocking over the eggs", 3}, {"screaming", 1}}});
    activate(g, Action::NextLeg);
    // The bust ends the trip after two legs with a tie, 1 + 2 = 3 screams against 3 eggs, which
    // the earlier report wins.
    play_leg(g, {5000.0f, Outcome::Busted, 0.0f, {{"screaming", 2}}});
    EXPECT_EQ(g.modes.result.trip.worst, "knocking over the eggs");
    EXPECT_EQ(g.modes.result.trip.worst_n, 3);
    RecordingCanvas rec;
    EXPECT_NE(drawn(g, rec).find("Knocking Over The Eggs  (3 witnesses)"), nullptr);
    EXPECT_NE(rec.find("Most-witnessed crime"), nullptr);
    EXPECT_NE(rec.find("BUSTED  5,000"), nullptr);

    // Nobody told on anybody: no crime lines at all.
    TestRig quiet(5);
    // A second game with its own rig, so none of the crimes above can reach it.
    Game& q = traveller(quiet);
    activate(q, Action::Trip);
    play_leg(q, {300.0f, Outcome::Busted, 0.0f, {}});
    EXPECT_EQ(q.modes.result.trip.worst, "");
    EXPECT_EQ(q.modes.result.trip.worst_n, 0);
    EXPECT_EQ(drawn(q, rec).find("Most-witnessed crime"), nullptr);
}

TEST(Trip, DollarsRoundToTheCent) {
    // The damages are float sums: 1287.63 comes out a hair below.
    float sum = 0.0f;
    // Added up as floats on purpose. Floats between 1024 and 2048 lie 1/8192 apart, so the sum
    // cannot be exactly 1287.63 and the cents depend on rounding.
    for (float p : {1000.0f, 287.0f, 0.63f}) sum += p;
    // Besides the float sum, the cases cover zero, half a cent going up to a whole one, a carry
    // from cents into dollars (4.999 gives 5.00) and commas in the millions.
    const struct {
        double in;
        const char* out;
    } cases[] = {{sum, "$1,287.63"}, {0.0, "$0.00"}, {0.005, "$0.01"}, {4.999, "$5.00"}, {1234567.891, "$1,234,567.89"}};
    for (const auto& c : cases) EXPECT_EQ(dollars(c.in), c.out) << c.in;
}

TEST(Trip, TheScreensShowTheNextLegAndTheSummary) {
    TestRig rig(6);
    Game& g = traveller(rig);
    activate(g, Action::Trip);
    g.powers.boosts = {Boost::Butter, Boost::Keeper};
    play_leg(g, {9345.0f, Outcome::Checkout, 0.0f, {}});
    RecordingCanvas rec;
    drawn(g, rec);
    for (const char* s : {"Leg 1 of 3: Aisle Zindle  \u00b7  11,214 chaos", "Trip so far: 11,214", "MUM LEVELLED UP!",
                          "NEXT: FROZEN FOODS", "Dad's here. He's on the bench. Mostly.", "ONWARDS!", "ABANDON TRIP"})
        EXPECT_NE(rec.find(s), nullptr) << s;
    EXPECT_NE(rec.find(g.modes.run.up.name), nullptr);
    std::string all;
    // The texts are joined with spaces so that the sentence is found even if it was drawn as
    // several wrapped lines.
    for (const auto& t : rec.texts) all += t.s + " ";
    EXPECT_NE(all.find("Your build comes with you: Butterfingers, Combo Keeper"), std::string::npos)
        << "the boosts held are listed";

    activate(g, Action::NextLeg);
    EXPECT_EQ(g.powers.boosts, (std::vector<Boost>{Boost::Butter, Boost::Keeper})) << "boosts stay for the whole trip";
    play_leg(g, {9345.0f, Outcome::Checkout, 0.0f, {}});
    drawn(g, rec);
    EXPECT_NE(rec.find("NEXT: THE CANDY RACK"), nullptr);
    EXPECT_NE(rec.find("She's furious. Survive 30 seconds."), nullptr);

    activate(g, Action::NextLeg);
    play_leg(g, {0.0f, Outcome::Checkout, 0.0f, {}});
    drawn(g, rec);
    // Two legs of 11,214 and a finale without chaos, worth its 5,000 for surviving, make 27,428.
    for (const char* s : {"survived  5,000", "Candy Rack", "TOTAL 27,428", "Biggest combo", "$0.00", "ANOTHER TRIP!", "HOME"})
        EXPECT_NE(rec.find(s), nullptr) << s;
    const std::string stickers = "+" + commas(g.modes.result.trip.stickers) + " (incl. +150 trip bonus)";
    EXPECT_NE(rec.find(stickers), nullptr) << stickers;

    activate(g, Action::Home);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    EXPECT_TRUE(g.modes.run.empty());
    EXPECT_TRUE(g.mum_watch.mum_ups.empty());
    // The end screen without a finished trip falls back to the title.
    g.modes.result = RoundResult{};
    // The screen is forced here with an empty result, a state the normal flow through finish_round
    // does not leave behind in these tests.
    g.shell.screen = Screen::TripEnd;
    EXPECT_NE(drawn(g, rec).find("SHOPPING TRIP"), nullptr);
}

TEST(Trip, LeavingMidTripDropsItWithoutASummary) {
    // The two ways out start from different places: trip_quit from the TripNext screen between
    // legs, quit from the pause screen inside the second leg.
    for (const char* way : {"trip_quit", "quit"}) {
        SCOPED_TRACE(way);
        TestRig rig(7);
        Game& g = traveller(rig);
        activate(g, Action::Trip);
        play_leg(g, {30000.0f, Outcome::Checkout, 0.0f, {}});
        // Taken after the first leg was paid out, so any change on leaving would show.
        const int banked = g.progress.stickers;
        if (std::string(way) == "quit") {
            activate(g, Action::NextLeg);
            g.shell.screen = Screen::Paused;
        }
        activate(g, way);
        EXPECT_EQ(g.shell.screen, Screen::Title);
        EXPECT_TRUE(g.modes.run.empty());
        EXPECT_TRUE(g.mum_watch.mum_ups.empty());
        // The finished leg had 30000 chaos, yet an abandoned trip sets no record and does not
        // count as done.
        EXPECT_EQ(g.progress.trip_best, 0);
        EXPECT_EQ(g.progress.trips_done, 0);
        EXPECT_EQ(g.progress.stickers, banked) << "the finished leg's stickers stay earned";
    }
}
