// What headless runs print: later tooling reads these lines, so their fields are a contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/headless_run.h"
#include "content/round_stats.h"
#include "cli_run.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "test_game.h"

using nlohmann::json;

namespace {
// Extra fields pass, so a line may gain fields but not lose any. EXPECT rather than ASSERT reports
// every missing name in one go.
void expect_fields(const json& j, std::initializer_list<const char*> names, const std::string& what) {
    for (const char* n : names) EXPECT_TRUE(j.contains(n)) << what << " lacks " << n;
}
}  // namespace

TEST(HeadlessRun, AutopilotTracesEverySecondAndReportsTheRound) {
    // Both the home directory and the data directory inside it are fresh, so the save counts from
    // zero and stray files are easy to spot at the end.
    ScratchDir home;
    const std::string data = home.file("data");
    CliResult r = run_cli("--headless --autopilot --seed 3 --fps 30 --trace --data-dir '" + data + "'", home.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.lines.size(), 2u);

    int traces = 0;
    // Below zero so that the first trace may fall in second 0: -1 + 1 = 0.
    double last = -1.0;
    // Stops before the last line, which is the round's report. Writing i + 1 < size() also avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < r.lines.size(); ++i) {
        json t = json::parse(r.lines[i]);
        ASSERT_EQ(t["event"], "trace") << r.lines[i];
        expect_fields(t, {"elapsed", "chaos", "combo", "strikes", "suspicion", "pp", "mum", "shoppers"}, "trace");
        EXPECT_TRUE(t["pp"].is_array() && t["pp"].size() == 2);
        EXPECT_TRUE(t["mum"].is_string());
        EXPECT_TRUE(t["shoppers"].is_number_integer());
        // One line per second of round time: each in a later second than the one before.
        double e = t["elapsed"].get<double>();
        // Compares whole seconds: after a trace at 4.97, one at 5.01 passes and one at 4.99 fails.
        EXPECT_GE(static_cast<int>(e), static_cast<int>(last) + 1) << "at " << e;
        last = e;
        ++traces;
    }
    // Each trace lies in a later second, so thirty of them mean the round lasted at least 29
    // seconds. The seed and frame rate are chosen inputs; a bot busted early would fail here.
    EXPECT_GE(traces, 30);

    json round = json::parse(r.lines.back());
    ASSERT_EQ(round["event"], "round");
    expect_fields(round, {"aisle", "mode", "outcome", "elapsed", "chaos", "total", "stars", "goals", "stats"}, "round");
    EXPECT_TRUE(round["outcome"] == "checkout" || round["outcome"] == "busted");
    ASSERT_EQ(round["goals"].size(), 3u);
    expect_fields(round["goals"][0], {"id", "progress", "need", "done"}, "goal");
    // Every counter, in the table's order, whether it counted this round or not.
    std::vector<std::string> counters, table;
    // The plain json type sorts its keys by name, which would hide the printed order; ordered_json
    // keeps the keys as they were written.
    const auto in_order = nlohmann::ordered_json::parse(r.lines.back());
    for (const auto& el : in_order["stats"].items()) counters.push_back(el.key());
    for (std::string_view name : STAT_NAMES.names) table.emplace_back(name);
    EXPECT_EQ(counters, table);
    // The boosts and powers taken, one entry for each one counted.
    ASSERT_TRUE(round["boosts"].is_array() && round["powers"].is_array());
    // The lists and the counters are separate fields of the line, so this catches one being
    // updated without the other.
    EXPECT_EQ(round["boosts"].size(), round["stats"]["boosts"].get<std::size_t>());
    EXPECT_EQ(round["powers"].size(), round["stats"]["powers"].get<std::size_t>());
    // The round wrote the save file, so the lifetime figures come along.
    expect_fields(round, {"rounds_played", "total_chaos", "stickers", "best", "stars_ever"}, "round");
    // The data directory was empty before the run, so this is the save's first round.
    EXPECT_EQ(round["rounds_played"], 1);

    // The save went where it was told, and nowhere near the per-user directory.
    EXPECT_TRUE(std::filesystem::exists(data + "/save.cfg"));
    EXPECT_FALSE(std::filesystem::exists(home.file("xdg")));
    EXPECT_FALSE(std::filesystem::exists(home.file(".local")));
}

TEST(HeadlessRun, LockedAisleIsRefused) {
    ScratchDir home;
    const std::string data = home.file("data");
    const std::string run = "--headless --fps 10 --aisle frozen --data-dir '" + data + "'";
    EXPECT_EQ(run_cli(run, home.path).status, 2);
    {
        // Opens the same data directory as the runs do. The block ends the rig's life before the
        // second run uses that directory.
        TestRig rig(1, data);
        // Capturing starts before the call that prints and ends when the text is fetched, so only
        // the refusal of the frozen aisle is compared.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(aisle_playable(rig.g().progress, "frozen"));
        const int need = aisle_row("frozen").stars;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "skrumble: --aisle frozen: that aisle is still locked in this save (it opens at " +
                      std::to_string(need) + " stars; the save has 0)\n");
        EXPECT_TRUE(aisle_playable(rig.g().progress, "zindle"));
        // Once the save holds the stars, the same run plays.
        rig.g().progress.stars_ever = need;
        // The next run shares only the data directory with this rig, so the stars count for it
        // only once they are written to the save.
        save_game(rig.g());
    }
    EXPECT_EQ(run_cli(run, home.path).status, 0);
}

TEST(HeadlessRun, DumpStoreListsTheWholeSetUp) {
    ScratchDir home;
    CliResult r = run_cli("--dump-store --seed 4 --aisle checkout --data-dir '" + home.file("data") + "'", home.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    json j = json::parse(r.lines[0]);
    EXPECT_EQ(j["event"], "store");
    EXPECT_EQ(j["aisle"], "checkout");
    expect_fields(j, {"shelves", "solids", "displays", "sections", "items", "goals", "shoppers"}, "store");
    EXPECT_EQ(j["shelves"].size(), 4u);
    EXPECT_EQ(j["solids"].size(), 6u);
    EXPECT_EQ(j["sections"].size(), 24u);
    // Sections are an object keyed by the section's number as text, so this looks up the key "40"
    // and not an array index; each section is a list of slots.
    const json& slot = j["sections"]["40"][0];
    EXPECT_EQ(slot["kind"], "soda");
    // Pins an exact position for this seed, so a change to the layout shows up here even when the
    // counts stay the same.
    EXPECT_EQ(slot["p"], json::array({312.0, 1475.0}));
    EXPECT_EQ(j["items"].size(), 184u + 12u + 6u);
    expect_fields(j["items"][0], {"kind", "salt"}, "item");
    EXPECT_EQ(j["shoppers"].size(), 2u);
    EXPECT_EQ(j["goals"].size(), 3u);

    // The dump is the store the game itself builds from that seed.
    TestRig rig(4);
    Game& g = rig.g();
    // The aisle is set straight on the round, with no check for locks, and must be in place before
    // start_round builds the store from it.
    g.round.aisle = Aisle::Checkout;
    start_round(g);
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(g.round.items.size(), j["items"].size());
    for (std::size_t i = 0; i < g.round.items.size(); ++i) {
        // Kind and salt are compared position by position, so items built in another order fail
        // even if the same set of items comes out.
        ASSERT_EQ(g.round.items[i].salt, j["items"][i]["salt"]) << i;
        ASSERT_EQ(name_of(g.round.items[i].kind), j["items"][i]["kind"].get<std::string>()) << i;
    }
}

TEST(HeadlessRun, BadValueExitsTwoAndHelpListsEverySwitch) {
    ScratchDir home;
    // A bad value is refused like an unknown switch, before anything runs.
    CliResult bad = run_cli("--headless --autopilot --fps 0", home.path);
    EXPECT_EQ(bad.status, 2);
    // The lines hold standard output, which must stay empty for a tool that parses it.
    EXPECT_TRUE(bad.lines.empty()) << "the usage goes to stderr";
    CliResult help = run_cli("--help", home.path);
    EXPECT_EQ(help.status, 0);
    std::string text;
    // Joined into one text so that a switch is found on whichever help line it appears.
    for (const std::string& l : help.lines) text += l + "\n";
    for (const char* sw : {"--headless", "--seed", "--data-dir", "--api", "--date", "--fps", "--autopilot", "--rounds",
                           "--aisle", "--trace", "--bench", "--dump-store", "--dump-sounds", "--capture", "--help",
                           "--mode", "--players"})
        EXPECT_NE(text.find(sw), std::string::npos) << sw;
}

TEST(HeadlessRun, DailyRoundsAreTheDumpedStoreOfTheirDate) {
    ScratchDir home;
    const std::string data = "--data-dir '" + home.file("data") + "'";
    // The daily button refuses a player who has never finished a round; so does the switch.
    EXPECT_EQ(run_cli("--headless --autopilot --mode daily " + data, home.path).status, 2);

    // The dump works in the same fresh directory where the daily round was just refused: listing
    // the store does not need a finished round.
    CliResult dump = run_cli("--dump-store --mode daily --date 2027-01-04 " + data, home.path);
    ASSERT_EQ(dump.lines.size(), 1u);
    json store = json::parse(dump.lines[0]);
    EXPECT_EQ(store["mode"], "daily");
    // No seed is given, so the aisle and the twist follow from the date.
    EXPECT_EQ(store["aisle"], "produce");
    EXPECT_EQ(store["twist"], "sugar");
    ASSERT_TRUE(store["setup"].is_string());
    EXPECT_EQ(store["setup"].get<std::string>().size(), 16u);
    // Another date must give another setup. That the seed doesn't matter is shown further down,
    // where rounds run with --seed 5 match the dump made without one.
    CliResult other = run_cli("--dump-store --mode daily --date 2027-01-05 --seed 8 " + data, home.path);
    ASSERT_EQ(other.lines.size(), 1u);
    EXPECT_NE(json::parse(other.lines[0])["setup"], store["setup"]);

    // This finished free round is what opens the daily mode for the run below, which uses the same
    // save.
    CliResult first = run_cli("--headless --autopilot --fps 20 --seed 2 " + data, home.path);
    ASSERT_EQ(first.status, 0);
    EXPECT_TRUE(json::parse(first.lines.back()).contains("setup"));

    CliResult r = run_cli("--headless --autopilot --fps 20 --seed 5 --mode daily --rounds 2 --date 2027-01-04 " + data,
                          home.path);
    ASSERT_EQ(r.status, 0);
    // Between the rounds the bot may go shopping; only the round lines matter here.
    std::vector<json> rounds;
    // Each line is parsed to read its event, and lines of any other event are passed over.
    for (const std::string& line : r.lines)
        if (json::parse(line)["event"] == "round") rounds.push_back(json::parse(line));
    ASSERT_EQ(rounds.size(), 2u);
    json scored = rounds[0], practice = rounds[1];
    for (const json* j : {&scored, &practice}) {
        EXPECT_EQ((*j)["mode"], "daily");
        EXPECT_EQ((*j)["twist"], "sugar");
        EXPECT_EQ((*j)["setup"], store["setup"]) << "the same store as the dump from a fresh directory";
        EXPECT_EQ((*j)["daily"]["date"], "2027-01-04");
    }
    // The first round of the date is the scored one; it starts the streak at 1 and earns the bonus
    // of 50.
    EXPECT_EQ(scored["daily"]["scored"], true);
    EXPECT_EQ(scored["daily"]["streak"], 1);
    EXPECT_EQ(scored["daily"]["bonus"], 50);
    // The second round on the same date is practice: no bonus, and the score it reports is still
    // the first round's total, not its own.
    EXPECT_EQ(practice["daily"]["scored"], false);
    EXPECT_EQ(practice["daily"]["bonus"], 0);
    EXPECT_EQ(practice["daily"]["score"], scored["total"]);
}

TEST(HeadlessRun, PartyTurnsShareAStoreAndEndWithTheRanking) {
    ScratchDir home;
    const std::string data = "--data-dir '" + home.file("data") + "'";
    // Like the daily mode, a party is refused on a save with no finished round; the free round on
    // the next line lifts that.
    EXPECT_EQ(run_cli("--headless --autopilot --mode party " + data, home.path).status, 2);
    ASSERT_EQ(run_cli("--headless --autopilot --fps 20 --seed 2 " + data, home.path).status, 0);

    // Two players and two rounds make one turn each, so the output is two round lines and then the
    // party's result.
    CliResult r = run_cli("--headless --autopilot --fps 20 --seed 6 --mode party --players 2 --rounds 2 " + data,
                          home.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 3u);
    json one = json::parse(r.lines[0]), two = json::parse(r.lines[1]), end = json::parse(r.lines[2]);
    EXPECT_EQ(one["party"], json({{"player", 1}, {"players", 2}}));
    EXPECT_EQ(two["party"], json({{"player", 2}, {"players", 2}}));
    // Equal setup and twist on both turns are what make the two scores comparable.
    EXPECT_EQ(one["setup"], two["setup"]);
    EXPECT_EQ(one["twist"], two["twist"]);
    ASSERT_EQ(end["event"], "party");
    EXPECT_EQ(end["setup"], one["setup"]);
    EXPECT_EQ(end["scores"], json::array({one["total"], two["total"]}));
    // The ranking lists player numbers, best first. Only a strictly higher total puts player 2
    // ahead, so with 900 against 900 the order stays 1, 2 and tied is true.
    const bool second_won = two["total"].get<int>() > one["total"].get<int>();
    EXPECT_EQ(end["ranking"], second_won ? json::array({2, 1}) : json::array({1, 2}));
    EXPECT_EQ(end["tied"], one["total"] == two["total"]);
}

TEST(HeadlessRun, TripLegsCarryTheirLegAndTheTripEndsWithItsTotals) {
    ScratchDir home;
    const std::string data = "--data-dir '" + home.file("data") + "'";
    std::filesystem::create_directories(home.file("data"));
    {
        // One round is already on record and the stars are one short, so the refusal is about the
        // stars. The block closes the file, and so flushes it, before the run reads it.
        std::ofstream save(home.file("data") + "/save.cfg");
        save << "[progress]\nrounds = 1\nstars_ever = 5\n";
    }
    EXPECT_EQ(run_cli("--headless --autopilot --mode trip " + data, home.path).status, 2) << "locked below 6 stars";
    {
        // Opening the stream again empties the file, so this replaces the earlier save rather than
        // adding to it.
        std::ofstream save(home.file("data") + "/save.cfg");
        save << "[progress]\nrounds = 1\nstars_ever = 6\n";
    }
    CliResult r = run_cli("--headless --autopilot --fps 20 --seed 8 --mode trip --rounds 1 " + data, home.path);
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.lines.size(), 1u);
    json leg = json::parse(r.lines[0]);
    EXPECT_EQ(leg["aisle"], "zindle");
    EXPECT_EQ(leg["mode"], "trip");
    // Legs are counted from 0.
    EXPECT_EQ(leg["leg"], 0);
    // The test doesn't pin how the bot fares on this leg; it follows whichever outcome was printed
    // and checks the lines that belong to it.
    if (leg["outcome"] == "busted") {
        // A first leg busted ends the trip then and there.
        ASSERT_EQ(r.lines.size(), 2u);
        json trip = json::parse(r.lines[1]);
        ASSERT_EQ(trip["event"], "trip");
        EXPECT_EQ(trip["won"], false);
        // Only one leg was played, so the trip's total is that leg's total.
        EXPECT_EQ(trip["total"], leg["total"]);
        expect_fields(trip, {"legs", "best_combo", "damages", "crimes", "worst", "mum_ups", "stickers"}, "trip");
    } else {
        EXPECT_EQ(r.lines.size(), 1u) << "a trip cut off by --rounds prints no trip line";
    }
}
