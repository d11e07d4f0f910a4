/*
 * Writes saves into a scratch folder, damages or edits them on disk, and loads them again by
 * building a new TestRig on the same folder. Together the tests fix the order in which a load
 * looks for data: a good save.cfg, then a good save.cfg.bak, then what can be salvaged from the
 * newer of the two, then defaults. They also fix what a save does to the files: it goes through
 * save.cfg.tmp, turns a readable old save into the backup, and leaves the backup alone when the
 * old save was damaged. The last tests cover values that parse but that the game cannot use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "content/aisles.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "platform/core/toml_salvage.h"
#include "test_game.h"

namespace {
// Binary mode keeps the bytes exactly as given on every platform, which the tests with \r\n and
// broken text depend on. Existing content is replaced.
void write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A missing file reads as an empty string, so a test that cares about the difference has to check
// that the file exists.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A good save of a player with 555 stickers who turned the sound off.
std::string good_save(const ScratchDir& dir) {
    TestRig rig(1, dir.path);
    rig.g().progress.stickers = 555;
    rig.g().progress.rounds_played = 3;
    rig.g().settings.sound_on = false;
    // The file also stays in the folder as save.cfg, and callers build on that as well as on the
    // returned text.
    save_game(rig.g());
    return read_text(dir.file("save.cfg"));
}
}  // namespace

// Fills the saved fields with values unlike a new game's, saves, and reads them back through a
// second rig, so nothing can survive merely by staying in memory. A new saved field belongs in
// both halves.
TEST(SaveFile, EverySavedFieldComesBack) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        g.progress.total_chaos = 123456;
        g.progress.stickers = 789;
        g.progress.best = 22000;
        g.progress.rounds_played = 12;
        g.progress.goals_done = {"peekaboo", "topple"};
        g.progress.stars_ever = 31;
        g.progress.aisle_best = {{"zindle", 22000}, {"frozen", 9000}};
        g.round.aisle = Aisle::Checkout;
        g.progress.trips_done = 2;
        g.progress.trip_best = 40000;
        g.progress.eggs_total = 77;
        g.progress.aisles_played = {{"zindle", true}, {"frozen", true}};
        g.progress.badges.earn(Badge::Caught, "2026-12-01");
        g.progress.daily_date = "2026-12-29";
        g.progress.daily_score = 8000;
        g.progress.daily_best = 12000;
        g.progress.streak = 4;
        g.progress.streak_best = 9;
        g.progress.synergies_found = {"Slip 'N Slide"};
        g.settings.cb_on = g.settings.calm_on = g.settings.thumb_on = g.settings.big_text = g.settings.lefty = true;
        g.settings.shake_on = g.settings.sound_on = g.settings.haptics_on = false;
        g.settings.online_on = true;
        g.online.lb_player = "00ff00ff00ff00ff";
        // Quotes, a backslash and a line break would each end or corrupt a plain quoted value, so
        // this text only comes back if the writer escapes it.
        g.online.lb_code = "3-7-42 \"quoted\"\\\n";
        g.shop.owned.add(Outfit::Cape);
        g.shop.owned.add(Perk::Noodle);
        g.shop.outfit = Outfit::Cape;
        g.shop.perk = Perk::Noodle;
        save_game(g);
    }
    // Building the rig on the same folder is what loads the save; there is no separate load call.
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    EXPECT_EQ(g.progress.total_chaos, 123456);
    EXPECT_EQ(g.progress.stickers, 789);
    EXPECT_EQ(g.progress.best, 22000);
    EXPECT_EQ(g.progress.rounds_played, 12);
    EXPECT_EQ(g.progress.goals_done, (std::set<std::string>{"peekaboo", "topple"}));
    EXPECT_EQ(g.progress.stars_ever, 31);
    EXPECT_EQ(g.progress.aisle_best, (std::map<std::string, int>{{"zindle", 22000}, {"frozen", 9000}}));
    EXPECT_EQ(g.round.aisle, Aisle::Checkout);
    EXPECT_EQ(g.progress.trips_done, 2);
    EXPECT_EQ(g.progress.trip_best, 40000);
    EXPECT_EQ(g.progress.eggs_total, 77);
    EXPECT_EQ(g.progress.aisles_played.size(), 2u);
    EXPECT_EQ(g.progress.badges.date(Badge::Caught), "2026-12-01");
    EXPECT_EQ(g.progress.daily_date, "2026-12-29");
    EXPECT_EQ(g.progress.daily_score, 8000);
    EXPECT_EQ(g.progress.daily_best, 12000);
    EXPECT_EQ(g.progress.streak, 4);
    EXPECT_EQ(g.progress.streak_best, 9);
    EXPECT_EQ(g.progress.synergies_found.count("Slip 'N Slide"), 1u);
    EXPECT_TRUE(g.settings.cb_on && g.settings.calm_on && g.settings.thumb_on && g.settings.big_text &&
                g.settings.lefty && g.settings.online_on);
    EXPECT_FALSE(g.settings.shake_on || g.settings.sound_on || g.settings.haptics_on);
    EXPECT_EQ(g.online.lb_player, "00ff00ff00ff00ff");
    EXPECT_EQ(g.online.lb_code, "3-7-42 \"quoted\"\\\n");
    // The list holds outfits and perks together under their names.
    EXPECT_EQ(g.shop.owned.names(), (std::vector<std::string>{"cape", "noodle"}));
    EXPECT_EQ(g.shop.outfit, Outfit::Cape);
    EXPECT_EQ(g.shop.perk, Perk::Noodle);
}

TEST(SaveFile, SavingTwiceKeepsThePreviousSaveAsBackup) {
    ScratchDir dir;
    TestRig rig(1, dir.path);
    rig.g().progress.stickers = 10;
    save_game(rig.g());
    rig.g().progress.stickers = 20;
    save_game(rig.g());
    // The temporary file has to be gone after a save that worked.
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.cfg.tmp")));
    // The unnamed rig lives until the end of this statement, long enough for its number to be
    // read.
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 20);
    // With the main file gone the load has to use the backup, which shows that it holds the first
    // save, 10, and not a copy of the second.
    std::filesystem::remove(dir.file("save.cfg"));
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 10);
}

// Puts one kind of damage in save.cfg beside a good backup, then follows the files through two
// more saves to see that the good backup is not overwritten too early.
TEST(SaveFile, DamagedSaveFallsBackToTheBackup) {
    struct Case {
        const char* what;
        std::string text;
        bool remove = false;
    };
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first one.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    // Several rows are valid TOML, such as the empty file and the one with only a [window]
    // section. Parsing alone is therefore not enough for a file to count as a save.
    const Case cases[] = {
        {"missing", "", true},
        {"empty", ""},
        {"blank lines", "\n\n  \n"},
        {"truncated in a string", "[progress]\nchaos = 900\nstickers = 12\naisle = \"zin"},
        {"truncated in a section name", "[progress]\nchaos = 900\n[sett"},
        {"binary", binary},
        {"invalid utf-8", "[progress]\nstickers = 3\naisle = \"\xc3\x28\"\n"},
        {"section of the wrong type", "progress = 5\nsettings = \"loud\"\n"},
        {"someone else's file", "[window]\nwidth = 800\n"},
        {"json", "{\"progress\": {\"stickers\": 9}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string good = good_save(dir);
        // The backup is written by hand, since a single save leaves only save.cfg.
        write_text(dir.file("save.cfg.bak"), good);
        if (c.remove) std::filesystem::remove(dir.file("save.cfg"));
        else write_text(dir.file("save.cfg"), c.text);
        TestRig rig(1, dir.path);
        EXPECT_EQ(rig.g().progress.stickers, 555);
        EXPECT_EQ(rig.g().progress.rounds_played, 3);
        EXPECT_FALSE(rig.g().settings.sound_on);
        // The next save replaces the damaged file and keeps the good backup; the one after rotates as usual.
        rig.g().progress.stickers = 600;
        save_game(rig.g());
        // The damaged file must not be rotated, or the only good copy would be lost with this
        // save.
        EXPECT_EQ(read_text(dir.file("save.cfg.bak")), good);
        EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 600);
        rig.g().progress.stickers = 700;
        save_game(rig.g());
        EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 700);
        std::filesystem::remove(dir.file("save.cfg"));
        // The save of 600 became the backup when 700 was written, so rotation is back to normal.
        EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 600);
    }
}

TEST(SaveFile, HandEditedSaveWithStrayEntriesLoadsItsOwnProgress) {
    // A newer save with notes written above its first section; the older backup must stay unused.
    ScratchDir dir;
    good_save(dir);  // 3 rounds, becomes the backup below
    {
        // This rig loads the first save, which is why the 555 stickers are still there below, and
        // its own save turns that first one into the backup.
        TestRig rig(1, dir.path);
        rig.g().progress.rounds_played = 9;
        save_game(rig.g());
    }
    // The old text is read in full before write_text opens and empties the file, as arguments are
    // evaluated before the call.
    write_text(dir.file("save.cfg"), "note = \"x\"\nedited = 2026-12-30\n" + read_text(dir.file("save.cfg")));
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    // A result of 3 would mean that the stray lines made the load reject the file and use the
    // backup.
    EXPECT_EQ(g.progress.rounds_played, 9);
    EXPECT_EQ(g.progress.stickers, 555);
    // The next save goes on from the file and rotates it, notes and all, into the backup.
    g.progress.rounds_played = 10;
    save_game(g);
    EXPECT_NE(read_text(dir.file("save.cfg.bak")).find("note = "), std::string::npos);
    EXPECT_EQ(TestRig(1, dir.path).g().progress.rounds_played, 10);
}

TEST(SaveFile, BothFilesDamagedStartsFreshWithDefaultSettings) {
    ScratchDir dir;
    // An unclosed header with half a key leaves nothing to salvage, and the backup is empty, so
    // only the defaults remain.
    write_text(dir.file("save.cfg"), "[progress\nchaos = ");
    write_text(dir.file("save.cfg.bak"), "");
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    EXPECT_EQ(g.progress.stickers, 0);
    EXPECT_EQ(g.progress.rounds_played, 0);
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
    EXPECT_TRUE(g.settings.sound_on && g.settings.haptics_on && g.settings.shake_on);
    EXPECT_FALSE(g.settings.cb_on || g.settings.calm_on || g.settings.thumb_on || g.settings.big_text ||
                 g.settings.online_on || g.settings.lefty);
    // And the game goes on to save a good file over the damaged one.
    g.progress.stickers = 4;
    save_game(g);
    // The new rig reads 4 from disk, so the damaged files do not block later saves.
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 4);
}

TEST(SaveFile, ValuesOfTheWrongTypeAreConverted) {
    ScratchDir dir;
    // Each line has a value of another type than the game stores; some can be converted and some
    // have to fall back to the default.
    write_text(dir.file("save.cfg"),
               "[progress]\n"
               "chaos = \"1200\"\n"
               "stickers = 33.9\n"
               "best = \"lots\"\n"
               "rounds = \" 7 \"\n"
               "goals = [\"snack\", 5, true, [\"nested\"]]\n"
               "stars_ever = true\n"
               "aisle = 5\n"
               "aisle_best = { zindle = \"800\", frozen = \"cold\" }\n"
               "aisles_played = { zindle = 1, frozen = false }\n"
               "[badges]\n"
               "earned = { caught = 2026-12-01 }\n"
               "[settings]\n"
               "sound = 0\n"
               "calm = \"true\"\n"
               "shake = \"maybe\"\n"
               "[online]\n"
               "player = 1234\n");
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    EXPECT_EQ(g.progress.total_chaos, 1200);
    // The fraction is cut off, not rounded: 33.9 becomes 33.
    EXPECT_EQ(g.progress.stickers, 33);
    // Text that is no number gives the default, while \"1200\" and even \" 7 \" with its spaces
    // are read as numbers.
    EXPECT_EQ(g.progress.best, 0);
    EXPECT_EQ(g.progress.rounds_played, 7);
    // Plain values in the list become text, and the nested list is dropped without costing the
    // others.
    EXPECT_EQ(g.progress.goals_done, (std::set<std::string>{"snack", "5", "true"}));
    EXPECT_EQ(g.progress.stars_ever, 1);
    // An aisle that does not exist is the first aisle, as it plays.
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
    // Only the entry that cannot be read is left out; the rest of the table stays.
    EXPECT_EQ(g.progress.aisle_best, (std::map<std::string, int>{{"zindle", 800}}));
    // An entry that is false is not kept at all, so being in the map already means played.
    EXPECT_EQ(g.progress.aisles_played, (std::map<std::string, bool>{{"zindle", true}}));
    // The file has a bare TOML date here, not a string, and it loads as the same text.
    EXPECT_EQ(g.progress.badges.date(Badge::Caught), "2026-12-01");
    EXPECT_FALSE(g.settings.sound_on);
    EXPECT_TRUE(g.settings.calm_on);
    // \"maybe\" is neither true nor false, so shake keeps its default, which is on.
    EXPECT_TRUE(g.settings.shake_on);
    EXPECT_EQ(g.online.lb_player, "") << "a player id of the wrong form";
}

TEST(SaveFile, MissingKeysTakeDefaultsAndRepairs) {
    ScratchDir dir;
    write_text(dir.file("save.cfg"),
               "[progress]\nrounds = 7\nbest = 6400\naisle = \"produce\"\n"
               "[shop]\nowned = [\"cape\"]\noutfit = \"cape\"\nperk = \"noodle\"\n");
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    // The file has no stars_ever, yet the load must not leave it at 0: this player has 7 rounds
    // behind them and gets 14, enough for frozen but not for produce.
    EXPECT_EQ(g.progress.stars_ever, 14);
    EXPECT_TRUE(aisle_open(g.progress, aisle_row("frozen")));
    EXPECT_FALSE(aisle_open(g.progress, aisle_row("produce")));
    // The saved aisle is not open with 14 stars, so the choice goes back to the first one.
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
    // With no table of bests by aisle, the overall best is entered under the first aisle.
    EXPECT_EQ(g.progress.aisle_best, (std::map<std::string, int>{{"zindle", 6400}}));
    EXPECT_EQ(g.shop.outfit, Outfit::Cape);
    // The perk is named as worn but is not in the owned list, so it is taken off; the owned outfit
    // stays on.
    EXPECT_EQ(g.shop.perk, std::nullopt);
    EXPECT_TRUE(g.settings.sound_on);
}

TEST(SaveFile, FailedWriteLeavesTheSaveAndBackupInPlace) {
    ScratchDir dir;
    TestRig rig(1, dir.path);
    rig.g().progress.stickers = 1;
    save_game(rig.g());
    // A second save is needed so that both save.cfg and its backup exist before the failure.
    rig.g().progress.stickers = 2;
    save_game(rig.g());
    const std::string save = read_text(dir.file("save.cfg"));
    const std::string bak = read_text(dir.file("save.cfg.bak"));
    // Nothing can be written where a folder sits in the way, not even as root.
    std::filesystem::create_directory(dir.file("save.cfg.tmp"));
    rig.g().progress.stickers = 3;
    // The temporary file cannot be opened, so the save must give up before it touches either of
    // the other two.
    save_game(rig.g());
    EXPECT_EQ(read_text(dir.file("save.cfg")), save);
    EXPECT_EQ(read_text(dir.file("save.cfg.bak")), bak);
    EXPECT_EQ(rig.g().progress.stickers, 3);
    // With the folder gone the same call works again, so one failed save does not stop the next.
    std::filesystem::remove(dir.file("save.cfg.tmp"));
    save_game(rig.g());
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 3);
}

TEST(SaveFile, ResetWipesProgressButKeepsSettingsAndIdentity) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.total_chaos = 5000;
    g.progress.stickers = 300;
    g.progress.rounds_played = 4;
    g.progress.stars_ever = 9;
    g.progress.goals_done = {"snack"};
    g.shop.owned.add(Outfit::Cape);
    g.shop.outfit = Outfit::Cape;
    g.round.aisle = Aisle::Frozen;
    g.progress.badges.earn(Badge::Caught, "2026-12-01");
    g.progress.streak = 3;
    g.progress.daily_date = "2026-12-29";
    g.settings.calm_on = true;
    g.settings.sound_on = false;
    g.settings.online_on = true;
    g.online.lb_player = "abcd";
    g.online.lb_code = "1-2-3";
    reset_progress(g);
    // All five were set above to positive numbers, so a sum of zero means that each was cleared.
    EXPECT_EQ(g.progress.total_chaos + g.progress.stickers + g.progress.rounds_played + g.progress.stars_ever +
                  g.progress.streak,
              0);
    EXPECT_TRUE(g.progress.goals_done.empty() && g.shop.owned.empty() && g.progress.badges.empty());
    EXPECT_EQ(g.shop.outfit, std::nullopt);
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
    EXPECT_EQ(g.progress.daily_date, "");
    // Settings and the board identity belong to the device and not to the progress, so each one
    // was set away from its default to show that it is kept.
    EXPECT_TRUE(g.settings.calm_on && g.settings.online_on);
    EXPECT_FALSE(g.settings.sound_on);
    EXPECT_EQ(g.online.lb_player, "abcd");
    EXPECT_EQ(g.online.lb_code, "1-2-3");
}

namespace {
// "section/key" -> its line, for every key line of a save file's text.
std::map<std::string, std::string> key_lines(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        // A header such as [shop] gives the section name shop by dropping its first and last
        // character. The size check comes first because front() must not be called on an empty
        // line.
        if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.size() - 2);
        else if (auto eq = line.find(" = "); eq != std::string::npos) out[section + "/" + line.substr(0, eq)] = line;
    }
    return out;
}
}  // namespace

// Changes one random byte of a good save a thousand times, loads and saves the result, and
// compares it key by key with the original. Only keys on a line the byte touched may differ.
TEST(SaveFile, OneBadByteWithNoBackupCostsAtMostItsOwnKey) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        g.progress.total_chaos = 123456;
        g.progress.stickers = 789;
        g.progress.best = 22000;
        g.progress.rounds_played = 12;
        g.progress.goals_done = {"peekaboo", "topple"};
        g.progress.stars_ever = 31;
        g.progress.aisle_best = {{"zindle", 22000}, {"frozen", 9000}};
        g.progress.eggs_total = 77;
        g.progress.aisles_played = {{"zindle", true}, {"frozen", true}};
        g.progress.badges.earn(Badge::Caught, "2026-12-01");
        g.progress.daily_date = "2026-12-29";
        g.progress.streak = 4;
        g.progress.synergies_found = {"Slip 'N Slide"};
        g.settings.cb_on = g.settings.lefty = true;
        g.settings.sound_on = false;
        g.settings.online_on = true;
        g.online.lb_player = "00ff00ff00ff00ff";
        g.online.lb_code = "3-7-42";
        g.shop.owned.add(Outfit::Cape);
        g.shop.owned.add(Perk::Noodle);
        save_game(g);
    }
    const std::string good = read_text(dir.file("save.cfg"));
    const std::map<std::string, std::string> want = key_lines(good);
    // Guards the test itself: if key_lines found few keys, the loops below would pass while
    // comparing almost nothing.
    ASSERT_GT(want.size(), 30u);
    // Maps each byte to its line number. A line break counts as part of the line it ends, since
    // the number goes up only after it is stored.
    std::vector<std::size_t> line_of(good.size());
    for (std::size_t i = 0, line = 0; i < good.size(); ++i) {
        line_of[i] = line;
        if (good[i] == '\n') ++line;
    }
    std::vector<std::string> lines;
    {
        std::istringstream in(good);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }

    // One game loads every damaged copy: a wipe clears progress and the load sets every other key.
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    // The fixed seed gives the same thousand changes on every run, so a failure can be repeated.
    Rng rng(2026);
    for (int n = 0; n < 1000; ++n) {
        const std::size_t pos = static_cast<std::size_t>(rng.below(static_cast<int>(good.size())));
        std::string bad = good;
        // Adds between 1 and 255 and wraps at 256, so the new byte always differs from the old
        // one: 65 + 1 + 254 = 320, which wraps to 64.
        bad[pos] = static_cast<char>((static_cast<unsigned char>(good[pos]) + 1 + rng.below(255)) & 0xFF);
        // The save at the end of the previous turn may have left a backup, and a load that used it
        // would hide what the damage costs.
        std::filesystem::remove(dir.file("save.cfg.bak"));
        write_text(dir.file("save.cfg"), bad);
        // The lines the byte touches: its own, and the next one too when it was a line break.
        std::set<std::string> hit = {lines[line_of[pos]]};
        // Losing a line break joins two lines, so the key on the next one may be lost too.
        if (good[pos] == '\n' && line_of[pos] + 1 < lines.size()) hit.insert(lines[line_of[pos] + 1]);
        SCOPED_TRACE("byte " + std::to_string(pos) + " of line '" + lines[line_of[pos]] + "' made " +
                     std::to_string(static_cast<unsigned char>(bad[pos])));

        reset_progress(g);
        // The flag would otherwise carry over from the previous copy, as the same game is used
        // throughout.
        g.progress.save_damaged = false;
        load_game(g);
        // Checked straight after the load, before the save below could cover up a difference.
        if (!hit.count("rounds = 12")) {
            EXPECT_EQ(g.progress.rounds_played, 12);
        }
        save_game(g);
        const std::map<std::string, std::string> got = key_lines(read_text(dir.file("save.cfg")));
        for (const auto& [key, line] : want) {
            // Lines are matched by their text, so a line with the same text in another section is
            // excused as well.
            if (hit.count(line)) continue;
            auto it = got.find(key);
            EXPECT_TRUE(it != got.end() && it->second == line) << key << " lost or changed";
        }
        // One failing copy already prints many keys, so the first one is enough.
        if (HasFailure()) break;
    }
}

// Damages both files in different ways and checks, in both directions, that the later write time
// decides which one is salvaged.
TEST(SaveFile, BothDamagedKeepsWhatStillReadsFromTheNewerFile) {
    ScratchDir dir;
    // Older: a backup that lost its closing quote. Newer: a hand-edited save with a broken multi-line list,
    // a typo in a setting and a header without its bracket.
    write_text(dir.file("save.cfg.bak"), "[progress]\nstickers = 1\nrounds = 1\naisle = \"zin\n");
    // The goals list never closes and is lost, but rounds on the line after it must not be
    // swallowed with it.
    write_text(dir.file("save.cfg"),
               "[progress]\nstickers = 555\ngoals = [\n  \"topple\",\n  \"peekaboo\"\nrounds = 9\n"
               "owned_by = [\n  \"me\",\n]\n[settings\nsound = trye\ncalm = true\nshop]\nowned = [\"cape\"]\n");
    // Both files were written within moments of each other, so their times are set an hour apart
    // to make clear which is newer.
    std::filesystem::last_write_time(dir.file("save.cfg.bak"),
                                     std::filesystem::last_write_time(dir.file("save.cfg")) - std::chrono::hours(1));
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    EXPECT_EQ(g.progress.stickers, 555);
    EXPECT_EQ(g.progress.rounds_played, 9);
    EXPECT_TRUE(g.progress.goals_done.empty());
    EXPECT_TRUE(g.settings.sound_on);  // the broken line takes its default
    EXPECT_TRUE(g.settings.calm_on);   // under a damaged header, found by its keys
    EXPECT_EQ(g.shop.owned.names(), (std::vector<std::string>{"cape"}));
    // The next save replaces the damaged file; the older backup stays as it was.
    save_game(g);
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 555);
    // The old backup keeps its own text, because a damaged save.cfg is not rotated over it.
    EXPECT_NE(read_text(dir.file("save.cfg.bak")).find("stickers = 1"), std::string::npos);

    // With the backup the newer one, it is the one salvaged.
    write_text(dir.file("save.cfg"), "[progress]\nstickers = 555\nrounds = \n");
    // Now the main file is the older one, and its readable 555 stickers have to lose to the 1 in
    // the backup.
    std::filesystem::last_write_time(dir.file("save.cfg"),
                                     std::filesystem::last_write_time(dir.file("save.cfg.bak")) - std::chrono::hours(1));
    EXPECT_EQ(TestRig(1, dir.path).g().progress.stickers, 1);
}

// Feeds damaged text straight to salvage_toml, without a game, and compares what it keeps after it
// is written out again as TOML.
TEST(SaveFile, SalvageJoinsValuesAcrossLinesAndStopsAtOnesNoLineCanMend) {
    struct Case {
        const char* what;
        const char* text;
        // Compared as text, so it has the writer's form: \n line ends, lists on one line and no
        // notes.
        const char* kept;
    };
    // The rows differ in where a value can end. A list or long text is joined until it closes, and
    // a # line inside a long text is part of it. A value that is already broken takes its
    // continuation lines with it, and a list without an end stops at the next header.
    const Case cases[] = {
        {"a Windows file", "[a]\r\nx = 1\r\ny = \"cut\r\nz = 3\r\n", "[a]\nx = 1\nz = 3\n"},
        {"a list with a gap and a note in it", "[a]\nx = [\n  \"p\",\n\n  # q\n  \"r\",\n]\ny = 5\noops\n",
         "[a]\nx = [\"p\", \"r\"]\ny = 5\n"},
        {"a long text ending on a line like a note", "[a]\ns = \"\"\"one\n# two\"\"\"\nt = 1\nt2 =\n",
         "[a]\ns = \"one\\n# two\"\nt = 1\n"},
        {"a value broken before its list opens", "[a]\nx = 12ab [\n\"p\",\n]\ny = 2\n", "[a]\ny = 2\n"},
        {"a list that never closes", "[a]\nx = [\n\"p\",\n\"q\"\n[b]\ny = 2\n", "[a]\n\n[b]\ny = 2\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(TomlConfigStore::to_toml(salvage_toml(c.text)), c.kept) << c.what;
}

// One changed byte turns the chaos key into what looks like a section header. Taken as one, it
// would pull stickers and rounds out of [progress].
TEST(SaveFile, AKeyLineDamagedIntoAHeaderGivesTheKeysAfterItBack) {
    ScratchDir dir;
    write_text(dir.file("save.cfg"), "[progress]\n[haos = 123456\nstickers = 789\nrounds = 12\n[settings]\ncalm = true\n");
    TestRig rig(1, dir.path);
    EXPECT_EQ(rig.g().progress.stickers, 789);
    EXPECT_EQ(rig.g().progress.rounds_played, 12);
    EXPECT_TRUE(rig.g().settings.calm_on);
}

// Hand-edited or damaged values load as values the game can live with; the rest of the file loads.
TEST(SaveFile, OutOfRangeValuesLoadAsOnesTheGameCanLiveWith) {
    // A row adds its lines to an otherwise good save and brings its own check, because each kind
    // of bad value has a different outcome.
    struct Row {
        const char* what;
        const char* progress;  // more lines of [progress]
        const char* others;    // whole sections
        std::function<void(Game&)> check;
    };
    const Row rows[] = {
        {"negative stars", "stars_ever = -5\n", "",
         [](Game& g) {
             EXPECT_EQ(g.progress.stars_ever, 0);
             // With the stars raised to 0 the first aisle is open, so there is always one to play.
             EXPECT_TRUE(aisle_open(g.progress, aisles().front()));
         }},
        {"negative streak", "", "[daily]\nstreak = -40\nstreak_best = -3\n",
         [](Game& g) {
             EXPECT_EQ(g.progress.streak, 0);
             EXPECT_EQ(g.progress.streak_best, 0);
         }},
        {"huge streak", "", "[daily]\ndate = \"2026-12-29\"\nstreak = 100000000\n",
         [](Game& g) {
             // The bonus is paid into the stickers at once, so the count is taken before the call.
             const int before = g.progress.stickers;
             // The day after the saved date continues the streak, so the huge number really goes
             // into the bonus, which must stay between 50 and 1000.
             const DailySummary s = finish_daily(g, 5000, "2026-12-30");
             EXPECT_GE(s.bonus, 50);
             EXPECT_LE(s.bonus, 1000);
             EXPECT_EQ(g.progress.stickers, before + s.bonus);
         }},
        {"unknown aisle", "aisle = \"bogus\"\n", "", [](Game& g) { EXPECT_EQ(g.round.aisle, Aisle::Zindle); }},
        {"upper-case player id", "", "[online]\non = true\nplayer = \"0123456789ABCDEF\"\n",
         [](Game& g) {
             EXPECT_TRUE(g.settings.online_on);
             // Upper-case hex is not accepted as an id and is not converted either; a new one of
             // 16 characters takes its place.
             EXPECT_NE(g.online.lb_player, "0123456789ABCDEF");
             EXPECT_EQ(g.online.lb_player.size(), 16u) << "a fresh identity, since the board is on";
         }},
        {"player id off the board", "", "[online]\non = false\nplayer = \"not-an-id\"\n",
         [](Game& g) { EXPECT_EQ(g.online.lb_player, ""); }},
        {"unknown synergy", "synergies = [\"Natural Disaster\", \"x\", \"y\", \"z\", \"w\"]\n", "",
         [](Game& g) { EXPECT_EQ(g.progress.synergies_found, std::set<std::string>{"Natural Disaster"}); }},
        {"perk worn as outfit", "", "[shop]\nowned = [\"lungs\", \"bib\"]\noutfit = \"lungs\"\nperk = \"bib\"\n",
         [](Game& g) {
             // Both items are owned, but each is named in the other's slot: lungs is a perk and
             // bib an outfit. The slots are emptied and the ownership stays.
             EXPECT_EQ(g.shop.outfit, std::nullopt);
             EXPECT_EQ(g.shop.perk, std::nullopt);
             EXPECT_EQ(g.shop.owned.size(), 2u);
         }},
        // A newer build's item is not this one's to drop: it goes back into the save, in name order.
        {"unknown owned item", "", "[shop]\nowned = [\"zz_hat\", \"bib\", \"aa_thing\"]\noutfit = \"zz_hat\"\n",
         [](Game& g) {
             EXPECT_TRUE(g.shop.owned.has(Outfit::Bib));
             // Only known outfits are counted here, while names() below also returns the two
             // unknown items.
             EXPECT_EQ(g.shop.owned.outfits(), 1u);
             EXPECT_EQ(g.shop.owned.names(), (std::vector<std::string>{"aa_thing", "bib", "zz_hat"}));
             // Keeping an unknown item does not mean that it can be worn, so the outfit slot is
             // empty.
             EXPECT_EQ(g.shop.outfit, std::nullopt);
         }},
        {"unknown badge", "", "[badges]\nearned = { zz_new = \"2027-01-01\", gary = \"2026-12-05\", aa = \"\" }\n",
         [](Game& g) {
             // Counts only the badge this build knows; entries() below still holds all three, even
             // the one with an empty date.
             EXPECT_EQ(g.progress.badges.count(), 1u);
             EXPECT_EQ(g.progress.badges.date(Badge::Gary), "2026-12-05");
             using Entries = std::vector<std::pair<std::string, std::string>>;
             EXPECT_EQ(g.progress.badges.entries(),
                       (Entries{{"aa", ""}, {"gary", "2026-12-05"}, {"zz_new", "2027-01-01"}}));
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ScratchDir dir;
        // The row's progress lines must come before [meta], because in TOML a key belongs to the
        // last header above it.
        write_text(dir.file("save.cfg"), std::string("[progress]\nrounds = 4\nstickers = 300\n") + r.progress +
                                             "[meta]\nversion = 2\n" + r.others);
        TestRig rig(1, dir.path);
        EXPECT_EQ(rig.g().progress.rounds_played, 4) << "the rest of the file loads";
        r.check(rig.g());
    }
}

// Takes the same bad values through the menus, to show that the repaired save leads into a round
// and not just to the right numbers.
TEST(SaveFile, NegativeStarsStillPlayAFreeRoundInTheFirstAisle) {
    ScratchDir dir;
    write_text(dir.file("save.cfg"), "[progress]\nrounds = 4\nstars_ever = -5\naisle = \"bogus\"\n");
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    // Goes by way of the menu and the aisle's own action rather than start_round, so an aisle that
    // counted as closed would show up here.
    activate(g, Action::Play);
    activate(g, "aisle:zindle");
    EXPECT_EQ(g.shell.screen, Screen::Intro);
    EXPECT_EQ(g.round.aisle, Aisle::Zindle);
}
