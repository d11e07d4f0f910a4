// The web build's save reader against toml++, the desktop's: whatever the game writes reads back
// the same through both, and a hand-edited file reads the same or, where the small reader does
// not know the form, fails whole (and is salvaged) rather than reading as something else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/small_toml.h"
#include "platform/core/toml_config_store.h"
#include "platform/core/toml_salvage.h"

namespace {
// Both readers' results are compared as text from this one writer, so a difference comes from the
// reading.
std::string text_of(const Config& c) { return TomlConfigStore::to_toml(c); }

// Sorts nested tables from the inside out. Lists are left as they are, since their order carries
// meaning; a table inside a list therefore keeps its key order too, which does no harm in the
// cases here because the one such table has a single key.
void sort_value(ConfigValue& v) {
    if (v.kind != ConfigValue::Kind::Table) return;
    for (auto& [k, x] : v.table) sort_value(x);
    std::sort(v.table.begin(), v.table.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// toml++ hands back keys sorted, the small reader in the file's order: compared sorted.
std::string sorted_text(const Config& c) {
    std::vector<std::pair<std::string, Config::Section>> all = c.sections();
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Config out;
    for (auto& [name, sec] : all) {
        std::sort(sec.begin(), sec.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Added before its keys, so a section without any still shows up in the comparison.
        out.add_section(name);
        for (auto& [k, v] : sec) {
            sort_value(v);
            out.set(name, k, v);
        }
    }
    return text_of(out);
}

ConfigValue real(double d) {
    ConfigValue v;
    v.kind = ConfigValue::Kind::Real;
    v.d = d;
    return v;
}

// Every kind of value the save holds, with the awkward ones: extremes, escapes, bytes that are
// not UTF-8, keys that need quotes.
Config every_kind() {
    Config c;
    c.set("progress", "chaos", ConfigValue::of_int(186420));
    // The lowest value has a magnitude one above the highest, so a reader that builds the digits
    // as a positive number and then negates would overflow here.
    c.set("progress", "least", ConfigValue::of_int(std::numeric_limits<long long>::min()));
    c.set("progress", "most", ConfigValue::of_int(std::numeric_limits<long long>::max()));
    c.set("progress", "seen", ConfigValue::of_bool(true));
    c.set("progress", "off", ConfigValue::of_bool(false));
    int n = 0;
    // -0.0 must keep its sign, -7.0 must come back as a real and not an integer, 1/3 needs 17
    // digits to survive, and 5e-324 is the smallest double above zero.
    for (double d : {0.1, -0.0, 1e-300, 1e300, 2.5, -7.0, 1.0 / 3.0, 5e-324})
        c.set("reals", "r" + std::to_string(n++), real(d));
    c.set("reals", "inf", real(HUGE_VAL));
    c.set("reals", "minus_inf", real(-HUGE_VAL));
    c.set("text", "plain", ConfigValue::of_text("Zindle"));
    c.set("text", "escapes", ConfigValue::of_text("say \"no\"\\ \n\t\r\x01\x7f"));
    // Characters of two, three and four bytes in UTF-8.
    c.set("text", "unicode", ConfigValue::of_text("caf\xc3\xa9 \xe2\x98\x85 \xf0\x9f\x8d\x8c"));
    // 0xff can never occur in UTF-8 and 0xc3 lacks the byte that should follow it, so each becomes
    // its own U+FFFD, two in all.
    c.set("text", "broken utf8", ConfigValue::of_text("\xff\xc3"));
    // An empty key is legal in TOML only when quoted.
    c.set("text", "", ConfigValue::of_text(""));
    c.set("lists", "owned", ConfigValue::of_list({"cape", "crown", "with \"quotes\""}));
    c.set("lists", "none", ConfigValue::of_list({}));
    c.set("tables", "best", ConfigValue::of_table({{"zindle", ConfigValue::of_int(41200)}, {"frozen", real(0.5)}}));
    c.set("tables", "deep",
          ConfigValue::of_table({{"a b", ConfigValue::of_table({{"c", ConfigValue::of_list({"d"})}})},
                                 {"e", ConfigValue::of_table({})}}));
    c.add_section("empty");
    // Without quotes the dot would split this name into a table within a table.
    c.set("a.dotted name", "k", ConfigValue::of_int(1));
    return c;
}
}  // namespace

// Writes every kind of value once and has both readers take in the same text. Their results are
// compared sorted, because the readers order keys differently; the small reader is then checked
// unsorted against its own output.
TEST(SmallToml, ReadsWhatTheGameWritesAsToml) {
    const std::string text = text_of(every_kind());
    Config full, small;
    ASSERT_TRUE(parse_toml(text, full));
    ASSERT_TRUE(small_toml::parse(text, small));
    EXPECT_EQ(sorted_text(small), sorted_text(full));
    // In the file's order, and what it reads writes back as it was (bytes that were not UTF-8
    // were written as U+FFFD the first time).
    EXPECT_EQ(small.find("text", "broken utf8")->s, "\xEF\xBF\xBD\xEF\xBF\xBD");
    Config again;
    ASSERT_TRUE(small_toml::parse(text_of(small), again));
    EXPECT_EQ(text_of(again), text_of(small));
    // Guards the file's order: the text opens with the progress section, where sorted output would
    // open with "a.dotted name".
    EXPECT_EQ(text_of(small).substr(0, 40), text.substr(0, 40));
    // nan writes as nan and reads as nan through both.
    Config n;
    n.set("reals", "nan", real(NAN));
    ASSERT_TRUE(small_toml::parse(text_of(n), small));
    // isnan is needed because nan never equals itself.
    EXPECT_TRUE(std::isnan(small.find("reals", "nan")->d));
}

TEST(SmallToml, HandEditsReadAsTomlReadsThemOrFailTheFile) {
    struct Case {
        const char* what;
        const char* text;
        bool small_reads;  // false: a form the small reader leaves to salvage
    };
    // true asks for agreement with toml++, not for success. "x = 012" is marked true because both
    // refuse it, while the list over several lines is marked false because toml++ reads it and the
    // small reader must not.
    const Case cases[] = {
        {"spaces, tabs and notes", "# mine\n[ progress ]  # here\n\tchaos   =  12 # ok\n\n", true},
        {"a byte order mark and CRLF", "\xEF\xBB\xBF[a]\r\nx = 1\r\n", true},
        {"numbers as TOML writes them", "[a]\nx = +5\ny = 1_000\nz = 0x1F\no = 0o17\nb = 0b101\nf = 6.02e23\ng = -1E-2\n", true},
        {"specials", "[a]\nx = +inf\ny = -nan\n", true},
        {"literal and quoted keys", "[\"my section\"]\n'raw' = 'C:\\path'\n\"q k\" = \"\\u00e9\\U0001F34C\"\n", true},
        {"a mixed list with a trailing comma", "[a]\nl = [1, \"two\", true, 2.5, [3], { x = 1 },]\n", true},
        {"a key before any section", "note = 1\n[a]\nx = 1\n", true},
        {"leading zeros", "[a]\nx = 012\n", true},
        {"a duplicate key", "[a]\nx = 1\nx = 2\n", true},
        {"a section twice", "[a]\nx = 1\n[a]\ny = 2\n", true},
        {"an unknown escape", "[a]\nx = \"\\q\"\n", true},
        {"an integer too large", "[a]\nx = 9223372036854775808\n", true},
        {"a word that is not a value", "[a]\nx = trye\n", true},
        {"a comma closing an inline table", "[a]\nt = { x = 1, }\n", true},
        {"no sections at all", "x = 1\n", true},
        {"a control character", "[a]\nx = \"a\x01b\"\n", true},
        {"bytes that are not UTF-8", "[a]\nx = \"\xff\"\n", true},
        {"a lone carriage return", "[a]\nx = 1\ry = 2\n", true},
        {"a list over several lines", "[a]\nx = [\n  \"p\",\n]\n", false},
        {"a multi-line text", "[a]\ns = \"\"\"one\ntwo\"\"\"\n", false},
        {"a date", "[a]\nd = 1979-05-27\n", false},
        {"dotted keys", "[a]\nb.c = 1\n", false},
        {"a dotted header", "[a.b]\nc = 1\n", false},
        {"an array of tables", "[[a]]\nc = 1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config full, small;
        const bool full_ok = parse_toml(c.text, full);
        const bool small_ok = small_toml::parse(c.text, small);
        // Whatever the small reader accepts, toml++ must accept with the same content, even in a
        // row marked false. A refusal is fine in such a row, but in one marked true toml++ has to
        // refuse as well.
        if (small_ok) {
            EXPECT_TRUE(full_ok) << "read what toml++ refuses";
            EXPECT_EQ(sorted_text(small), sorted_text(full));
        } else if (c.small_reads) {
            EXPECT_FALSE(full_ok) << "refused what toml++ reads";
        }
        EXPECT_EQ(small_ok, c.small_reads && full_ok);
    }
}

// Salvage works line by line: a line that can't be read is dropped and the ones after it still
// count, where parse would refuse the whole file.
TEST(SmallToml, SalvageKeepsWhatEachLineHolds) {
    struct Case {
        const char* what;
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"a Windows file", "[a]\r\nx = 1\r\ny = \"cut\r\nz = 3\r\n", "[a]\nx = 1\nz = 3\n"},
        {"a key before any header, and a typo", "x = 0\n[a]\ny = trye\nz = 2\n", "[a]\nz = 2\n"},
        {"a header without its bracket", "[a]\nx = 1\n[b\ny = 2\n", "[a]\nx = 1\n\n[\"damaged header on line 3\"]\ny = 2\n"},
        {"a header without its opening", "[a]\nx = 1\nb]\ny = 2\n", "[a]\nx = 1\n\n[\"damaged header on line 3\"]\ny = 2\n"},
        {"a duplicate key: the later one", "[a]\nx = 1\nx = 2\n", "[a]\nx = 2\n"},
        {"a list over lines is lost, the rest kept", "[a]\nx = [\n\"p\",\n]\ny = 5\n", "[a]\ny = 5\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(text_of(small_toml::salvage(c.text)), c.kept) << c.what;
    // Whatever the small reader reads whole, it salvages the same.
    const std::string good = text_of(every_kind());
    Config whole;
    ASSERT_TRUE(small_toml::parse(good, whole));
    // Compared without sorting, since both results keep the file's order; a sound file must lose
    // nothing and gain no damaged section.
    EXPECT_EQ(text_of(small_toml::salvage(good)), text_of(whole));
}
