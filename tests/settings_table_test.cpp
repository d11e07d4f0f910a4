/*
 * Checks that the settings table, the save file, the settings screen and the sound output agree
 * with one another. Tests put a save in a scratch folder, build a TestRig on that folder to load
 * it, and change settings through activate or pad events; a second rig on the same folder then
 * shows what reached the disk. Several loops walk SETTINGS itself, so they pick up a new row
 * without being edited. One test stands apart and checks texts built from numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/number_text.h"
#include "content/perks.h"
#include "content/powers.h"
#include "view/menus/menus.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings_table.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
// A save written by the game before its settings had one table: every setting flipped from its default.
const char* const OLD_SAVE = R"([progress]
chaos = 27321
stickers = 833
best = 27321
rounds = 1
goals = ["peekaboo", "snack", "topple"]
stars_ever = 3
aisle_best = { zindle = 27321 }
aisle = "zindle"
trips = 0
trip_best = 0
eggs = 29
aisles_played = { zindle = true }
synergies = ["Natural Disaster", "Structural Collapse"]

[badges]
earned = { butter = "2026-12-30", caught = "2026-12-30" }

[daily]
date = ""
score = 0
best = 0
streak = 0
streak_best = 0

[settings]
lefty = true
sound = false
haptics = false
shake = false
colourblind = true
calm = true
one_thumb = true
big_text = true

[online]
on = true
player = "0123456789abcdef"
name = "3-7-42"

[meta]
version = 2

[shop]
owned = []
outfit = ""
perk = ""

[access]
captions = true

[controls]
left = "A"
right = "D"
up = "W"
down = "S"
scream = "SPACE"
brown = "B"
pause = "P"
)";

std::string read_text(const std::string& path) {
    // Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison
    // relies on.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text without the lines of keys that the other text does not have: settings added since.
std::string without_new_keys(const std::string& text, const std::string& older) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        const std::size_t eq = line.find(" = ");
        // The key is looked up together with its " = " and a leading newline, so it must start a
        // line: "best = " is not mistaken for the tail of "trip_best = ". A line "volume = 3" is
        // dropped because OLD_SAVE has no line starting "volume = ". Sections are ignored, so a
        // key counts as old if any section of the older text has it.
        if (eq != std::string::npos && line[0] != ' ' &&
            older.find("\n" + line.substr(0, eq + 3)) == std::string::npos)
            continue;
        out += line + "\n";
    }
    return out;
}
}  // namespace

TEST(SettingsTable, AnOldSaveLoadsEverySettingAndWritesItBackByteForByte) {
    ScratchDir dir;
    {
        // The temporary stream closes at the end of this statement, so the save is complete on
        // disk before the rig below loads it.
        std::ofstream(dir.file("save.cfg"), std::ios::binary) << OLD_SAVE;
    }
    TestRig rig(1, dir.path);
    Game& g = rig.g();
    EXPECT_TRUE(g.settings.lefty && g.settings.cb_on && g.settings.calm_on && g.settings.thumb_on &&
                g.settings.big_text && g.settings.online_on && g.settings.captions_on);
    EXPECT_FALSE(g.settings.sound_on || g.settings.haptics_on || g.settings.shake_on);
    // The old save has no lines for these three, so they must come up with their start values.
    EXPECT_TRUE(g.settings.volume == 3 && g.settings.speed == 2 && !g.settings.brown_tap) << "today's behaviour";
    EXPECT_EQ(g.online.lb_player, "0123456789abcdef");
    EXPECT_EQ(g.progress.stickers, 833);
    save_game(g);
    const std::string written = read_text(dir.file("save.cfg"));
    EXPECT_EQ(without_new_keys(written, OLD_SAVE), OLD_SAVE);
    // Saving must also keep the file it replaces, unchanged, as the backup.
    EXPECT_EQ(read_text(dir.file("save.cfg.bak")), OLD_SAVE);
}

TEST(SettingsTable, EveryRowTogglesSavesAndLoadsBack) {
    // A switch as a number, a step as itself, so both kinds compare alike.
    auto value = [](const Game& g, const SettingDef& s) {
        // The level pointer picks the kind: when it is null the row is a switch read through
        // field. Rows with their own tap also pass through here in the inner loop below, so every
        // row needs one of the two pointers.
        return s.level ? g.settings.*(s.level) : static_cast<int>(g.settings.*(s.field));
    };
    for (const SettingDef& s : SETTINGS) {
        if (s.tap) continue;  // the leaderboard and sound rows have their own taps
        SCOPED_TRACE(std::string(s.id));
        ScratchDir dir;
        int before = 0;
        bool lit = false;
        {
            // This rig ends with its block, so the next one on the same folder can know of the
            // change only from the save.
            TestRig rig(1, dir.path);
            before = value(rig.g(), s);
            lit = setting_on(rig.g().settings, std::string(s.id));
            activate(rig.g(), std::string(s.id));
            EXPECT_NE(value(rig.g(), s), before);
            // This holds for step rows too: one tap from the start value has to carry them between
            // lit and unlit.
            EXPECT_EQ(setting_on(rig.g().settings, std::string(s.id)), !lit);
        }
        TestRig again(1, dir.path);
        EXPECT_NE(value(again.g(), s), before) << "the change reached the save";
        // The other settings kept their start values.
        TestRig fresh(1);
        // Rows are told apart by address, and their expected values come from a rig given no save
        // folder. A tap that also changed a neighbouring setting, or two rows sharing storage,
        // would show up here.
        for (const SettingDef& other : SETTINGS)
            if (&other != &s) {
                EXPECT_EQ(value(again.g(), other), value(fresh.g(), other)) << other.id;
            }
    }
}

// The Sound row steps from full to off and up again, the output following; an older save's
// on and off load as full and silent; a step the game lacks is not taken.
TEST(SettingsTable, TheSoundRowStepsTheVolumeAndTheOutputFollows) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        EXPECT_FLOAT_EQ(rig.audio.volume, 1.0f);
        // The row starts at full, so the first tap turns it off; five taps make a full circle and
        // the sixth shows that it wraps.
        const char* shown[] = {"OFF", "25%", "50%", "75%", "100%", "OFF"};
        const float heard[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.0f};
        const SettingDef& row = *setting_def("sound");
        for (int i = 0; i < 6; ++i) {
            activate(g, "sound");
            EXPECT_EQ(setting_text(g, row), shown[i]) << i;
            // Off may be reached by muting alone, so a muted output counts as 0 whatever volume it
            // still holds.
            EXPECT_FLOAT_EQ(rig.audio.muted ? 0.0f : rig.audio.volume, heard[i]) << i;
        }
        // The loop ended on OFF, so two more taps go through 25% to 50%, a middle step that
        // neither a default nor a plain on/off could produce on reload.
        activate(g, "sound");
        activate(g, "sound");  // 50%
    }
    TestRig again(1, dir.path);
    EXPECT_FLOAT_EQ(again.audio.volume, 0.5f);
    EXPECT_FALSE(again.audio.muted);

    struct Case {
        const char* settings;
        bool on;
        int volume;
    };
    // Steps 9 and -1 both load as 3, so a bad value falls back to the start value and is not
    // clamped: clamping would turn -1 into the lowest step. Sound being off leaves the step at 3
    // as well.
    const Case cases[] = {
        {"[settings]\nsound = false\n", false, 3},
        {"[settings]\nsound = true\n", true, 3},
        {"[settings]\nsound = true\nvolume = 1\n", true, 1},
        {"[settings]\nsound = true\nvolume = 9\n", true, 3},
        {"[settings]\nsound = true\nvolume = -1\n", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        ScratchDir d;
        std::ofstream(d.file("save.cfg"), std::ios::binary) << "[progress]\nrounds = 1\n" << c.settings;
        TestRig rig(1, d.path);
        EXPECT_EQ(rig.g().settings.sound_on, c.on);
        EXPECT_EQ(rig.g().settings.volume, c.volume);
        EXPECT_EQ(rig.audio.muted, !c.on);
    }
}

TEST(SettingsTable, KeysAreUniqueAndTheScreenRowsHaveTexts) {
    for (std::size_t i = 0; i < SETTINGS.size(); ++i) {
        // A row has both texts or neither; one without a label is not expected on the screen, as
        // the pad test below also assumes.
        EXPECT_EQ(SETTINGS[i].label.empty(), SETTINGS[i].desc.empty()) << SETTINGS[i].id;
        for (std::size_t j = i + 1; j < SETTINGS.size(); ++j) {
            EXPECT_NE(SETTINGS[i].id, SETTINGS[j].id);
            // The same key may appear in two sections, but a shared section and key would make two
            // settings overwrite each other in the save.
            EXPECT_FALSE(std::string(SETTINGS[i].section) == SETTINGS[j].section &&
                         std::string(SETTINGS[i].key) == SETTINGS[j].key)
                << SETTINGS[i].id << " and " << SETTINGS[j].id << " share a save key";
        }
    }
}

TEST(NumberTexts, TextsAreMadeFromTheNumbersTheRulesUse) {
    struct Case {
        std::string_view made;
        const char* reads;
    };
    const Case cases[] = {
        {boost_row(Boost::Butter).desc, "Shelves topple 30% faster."},
        {boost_row(Boost::Keeper).desc, "Your combo lasts 50% longer."},
        {boost_row(Boost::Angel).desc, "Deniable! pays double."},
        {boost_row(Boost::Tornado).desc, "Run for 2 seconds straight and you spin."},
        {boost_row(Boost::Lava).desc, "Splats trip three people, not two."},
        {shop_item("sticky").desc, "Snacks come to you. Chewing takes twice as long."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.reads);
    // The slots follow their number.
    EXPECT_EQ(fill_number("{pct}% slower", 1.25f), "25% slower");
    EXPECT_EQ(fill_number("takes {twice} as long", 3.0f), "takes three times as long");
    EXPECT_EQ(fill_number("pays {double}", 3.0f), "pays triple");
    EXPECT_EQ(fill_number("{n} s", 4.0f), "4 s");
    EXPECT_EQ(fill_number("{word} people", 4.0f), "four people");
    // A brace that is never closed stays in the text as it is.
    EXPECT_EQ(fill_number("no slot {", 1.0f), "no slot {");
}

// Every row, the new steps among them, is reached by the pad's d-pad from where the focus starts,
// and its south button steps it as a tap does.
TEST(SettingsTable, APadReachesEveryRowAndStepsIt) {
    TestRig rig;
    Game& g = rig.g();
    activate(g, Action::Settings);
    g.draw();
    // Each press is released again and followed by a draw, so the next one starts with no button
    // held and a freshly drawn screen.
    auto press = [&](PadButton b) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::PadDown;
        ev.pad = b;
        g.on_input(ev);
        ev.kind = InputEvent::Kind::PadUp;
        g.on_input(ev);
        g.draw();
    };
    press(PadButton::Down);
    std::set<std::string> reached{g.input.focus};
    std::vector<std::string> todo{g.input.focus};
    // A search over the focus graph: each id taken from the list is tried in all four directions,
    // and insert reports true only for an id not seen before. Each id is therefore queued once and
    // the loop ends even where moves lead round in circles.
    while (!todo.empty()) {
        const std::string from = todo.back();
        todo.pop_back();
        for (PadButton b : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right}) {
            // The previous press may have moved the focus, so it is put back before each direction
            // is tried.
            g.input.focus = from;
            press(b);
            if (reached.insert(g.input.focus).second) todo.push_back(g.input.focus);
        }
    }
    for (const SettingDef& s : SETTINGS) {
        if (!s.label.empty()) {
            EXPECT_TRUE(reached.count(std::string(s.id))) << s.id;
        }
    }
    // Focus is set by hand so that the result does not depend on where the search stopped. Speed
    // starts at 2, its last step, so one press wraps it to 0.
    g.input.focus = "speed";
    press(PadButton::South);
    EXPECT_EQ(g.settings.speed, 0);
    g.input.focus = "browntap";
    press(PadButton::South);
    EXPECT_TRUE(g.settings.brown_tap);
}
