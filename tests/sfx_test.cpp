#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/rng.h"
#include "sfx/sfx.h"

namespace {
const sfx::Bank& all() {
    static const auto b = [] {
        Rng rng(1);
        return sfx::make_all(rng);
    }();
    return b;
}
// The bank by a sound's name, as the tables below read best.
const sfx::Pcm& sound(const sfx::Bank& b, const std::string& name) {
    const std::optional<Sound> s = sound_named(name);
    if (!s) throw std::invalid_argument("no sound " + name);
    return b[static_cast<std::size_t>(*s)];
}
const sfx::Pcm& sound(const std::string& name) { return sound(all(), name); }
}  // namespace

TEST(Sfx, ConversionClipsAtPeakAndTruncatesTowardZero) {
    struct Case {
        double x;
        int16_t want;
    };
    const std::vector<Case> cases = {
        {0.0, 0},           {1.0, 30000},           {-1.0, -30000},         {1.7, 30000},
        {-4.0, -30000},     {0.99999, 29999},       {-0.99999, -29999},     {2.6 / 30000, 2},
        {-2.6 / 30000, -2}, {0.9 / 30000, 0},       {-0.9 / 30000, 0},      {NAN, 0},
    };
    sfx::Samples in;
    for (const Case& c : cases) in.push_back(c.x);
    sfx::Pcm out = sfx::_wav(in);
    ASSERT_EQ(out.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(out[i], cases[i].want) << "x = " << cases[i].x;
}

TEST(Sfx, OscillatorShapes) {
    struct Case {
        double ph;
        const char* wave;
        double want;
    };
    const std::vector<Case> cases = {
        {0.0, "saw", -1.0}, {0.75, "saw", 0.5},  {0.0, "tri", 1.0},   {0.5, "tri", -1.0},
        {0.25, "tri", 0.0}, {0.25, "sin", 1.0},  {0.75, "sin", -1.0}, {0.49, "sq", 1.0},
        {0.5, "sq", -1.0},  {0.2, "buzz", 1.0},  {0.7, "buzz", -1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(sfx::_osc(c.ph, c.wave), c.want, 1e-12) << c.wave << " at " << c.ph;
}

TEST(Sfx, SegmentLengthsAreTheWholePartOfDurationTimesRate) {
    EXPECT_EQ(sfx::seg_len(0.05), 1102);
    EXPECT_EQ(sfx::seg_len(0.025), 551);
    EXPECT_EQ(sfx::seg_len(0.12), 2646);  // exact products must not lose a sample to rounding
    EXPECT_EQ(sfx::seg_len(1.1), 24255);
    EXPECT_EQ(sfx::seg_len(0.0), 0);
    EXPECT_EQ(sfx::seg_len(-1.0), 0);
}

TEST(Sfx, EveryRecipeHasItsLength) {
    // Every sound has its own name, and every one is made.
    for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
        const Sound s = static_cast<Sound>(i);
        EXPECT_EQ(sound_named(name_of(s)), s) << i;
        EXPECT_FALSE(all()[i].empty()) << name_of(s);
    }
    EXPECT_EQ(sound_named("kaboom"), std::nullopt);
    const std::vector<std::pair<std::string, std::size_t>> lengths = {
        {"bonk", 2646},
        {"combo", 4 * 1102},
        {"chomp", 2 * (1102 + 1102)},
        {"crash", 24255},
        {"fart", 26460},
        {"rattle", 5 * (551 + 441)},
        {"crack", 661 + 441 + 1102},
        {"caught", 3 * 4851 + 17640},
        {"checkout", 1323 + 5512 + 3 * 1764 + 8820},
        {"viral", 441 + 882 + 441 + 4410},
        {"stamp", 1323 + 2646 + 3307},
    };
    for (const auto& [name, n] : lengths) EXPECT_EQ(sound(name).size(), n) << name;
}

TEST(Sfx, FirstSamplesOfTones) {
    // bonk: square at +1, 4 ms fade-in (88.2 samples), decay 1 - i/2646, vol 0.24.
    const sfx::Pcm& bonk = sound("bonk");
    EXPECT_EQ(bonk[0], 0);
    EXPECT_EQ(bonk[1], 81);
    EXPECT_EQ(bonk[2], 163);
    // blip: the phase advances before each sample, so sample 1 is at phase 2 * 720/22050,
    // where the triangle is 4 * |0.0653 - 0.5| - 1 = 0.7388; vol 0.14.
    EXPECT_EQ(sound("blip")[1], 35);
    // Past the fade-in the square is at full volume less the decay: 0.24 * (1 - 89/2646).
    EXPECT_EQ(bonk[89], static_cast<int16_t>(7200.0 * (1.0 - 89.0 / 2646.0)));
}

TEST(Sfx, EveryNoteStartsFromSilenceAtPhaseZero) {
    struct Case {
        const char* name;
        std::vector<std::size_t> starts;
        bool rising;  // every wave but the saw starts upward from phase 0
    };
    const std::vector<Case> cases = {
        {"combo", {0, 1102, 2204, 3306}, true},
        {"chime", {0, 4851, 9702}, true},
        {"star", {0, 1543, 3086, 4629, 6172}, true},
        {"checkout", {0, 1323, 6835, 8599, 10363, 12127}, true},
        {"caught", {0, 4851, 9702, 14553}, false},
    };
    for (const Case& c : cases) {
        const sfx::Pcm& p = sound(c.name);
        for (std::size_t s : c.starts) {
            EXPECT_EQ(p[s], 0) << c.name << " at " << s;
            if (c.rising)
                EXPECT_GT(p[s + 1], 0) << c.name << " at " << s + 1;
            else
                EXPECT_LT(p[s + 1], 0) << c.name << " at " << s + 1;
        }
    }
}

TEST(Sfx, RestsAreSilentAndNoiseFillsTheRest) {
    const sfx::Pcm& chomp = sound("chomp");
    int loud = 0;
    for (std::size_t i = 0; i < 1102; ++i) loud += chomp[i] != 0;
    EXPECT_GT(loud, 1000);
    for (std::size_t i = 1102; i < 2204; ++i) ASSERT_EQ(chomp[i], 0) << i;
    for (std::size_t i = 3306; i < 4408; ++i) ASSERT_EQ(chomp[i], 0) << i;
}

TEST(Sfx, NoiseComesFromTheSharedGenerator) {
    Rng a(5), b(5), c(6);
    auto ba = sfx::make_all(a);
    auto bb = sfx::make_all(b);
    auto bc = sfx::make_all(c);
    EXPECT_EQ(ba, bb);
    EXPECT_EQ(a.state(), b.state());
    for (const char* noisy : {"crash", "chomp", "fart", "rattle", "stamp"}) EXPECT_NE(sound(ba, noisy), sound(bc, noisy)) << noisy;
    // Pure tones draw nothing and come out the same whatever the seed.
    for (const char* tone : {"bonk", "scream", "caught", "glug"}) EXPECT_EQ(sound(ba, tone), sound(bc, tone)) << tone;
    EXPECT_NE(Rng(5).state(), a.state());
}

// A window synthesizes the bank after its first frame and moves the shared generator on by the
// bank's draws at start-up: the count must be the bank's own.
TEST(Sfx, TheBankTakesItsFixedNumberOfDraws) {
    for (uint64_t seed : {1u, 99u}) {
        Rng made(seed), counted(seed);
        sfx::make_all(made);
        uint64_t n = 0;
        while (counted.state() != made.state() && n < 10000000) {
            counted.next_u32();
            ++n;
        }
        EXPECT_EQ(n, sfx::BANK_DRAWS) << seed;
    }
}
