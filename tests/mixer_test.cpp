/*
 * Checks the mixer's arithmetic: voice limits, pitch, resampling, clipping, mute and volume. The
 * tests load short made-up sounds, start voices with play and pull frames with mix, which also
 * moves the voices on. The order and length of the mix calls therefore decide which sample each
 * expected value comes from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/mixer.h"

namespace {
std::vector<int16_t> mix(Mixer& m, int frames) {
    // Filled with 777 so that frames the mixer leaves unwritten, or adds to instead of
    // overwriting, cannot pass for silence.
    std::vector<int16_t> out(frames, 777);
    m.mix(out.data(), frames);
    return out;
}
// With a constant sound, the output divided by the sample value gives the number of voices
// sounding.
std::vector<int16_t> constant(int n, int16_t v) { return std::vector<int16_t>(n, v); }
// With a ramp, the output tells which sample a voice has reached. The longest here ends at 39 *
// 100 = 3900, well within 16 bits.
std::vector<int16_t> ramp(int n, int16_t step) {
    std::vector<int16_t> r;
    for (int i = 0; i < n; ++i) r.push_back(static_cast<int16_t>(i * step));
    return r;
}
}  // namespace

TEST(Mixer, AFifthStartCutsOffTheOldestVoice) {
    Mixer m;
    m.load("bonk", constant(100, 1000), 4);
    for (int i = 0; i < 4; ++i) m.play("bonk", 1.0f);
    EXPECT_EQ(m.voices("bonk"), 4);
    auto a = mix(m, 50);
    EXPECT_EQ(a[0], 4000);
    EXPECT_EQ(a[49], 4000);

    // All four voices are halfway through their 100 samples, so whichever one is replaced, the
    // count stays at 4 and the new voice has 50 samples more to go than the rest.
    m.play("bonk", 1.0f);
    EXPECT_EQ(m.voices("bonk"), 4);
    // Three old voices end at frame 50; the restarted one runs on alone for 50 more.
    auto b = mix(m, 60);
    EXPECT_EQ(b[0], 4000);
    EXPECT_EQ(b[49], 4000);
    EXPECT_EQ(b[50], 1000);
    EXPECT_EQ(b[59], 1000);
    EXPECT_EQ(m.voices("bonk"), 1);
    // The remaining voice has played 60 of its 100 samples, so 40 are left: frame 39 is its last
    // and frame 40 is silent.
    auto c = mix(m, 50);
    EXPECT_EQ(c[39], 1000);
    EXPECT_EQ(c[40], 0);
    EXPECT_EQ(m.voices("bonk"), 0);
}

TEST(Mixer, LimitsAreCountedPerSound) {
    Mixer m;
    m.load("a", constant(10, 100), 4);
    m.load("b", constant(10, 1), 4);
    for (int i = 0; i < 6; ++i) m.play("a", 1.0f);
    for (int i = 0; i < 3; ++i) m.play("b", 1.0f);
    EXPECT_EQ(m.voices("a"), 4);
    EXPECT_EQ(m.voices("b"), 3);
    // Four voices of 100 and three of 1 add up to 403, so a single frame confirms both limits.
    EXPECT_EQ(mix(m, 1)[0], 403);
}

TEST(Mixer, EachVoiceKeepsThePitchItStartedWith) {
    struct Case {
        float pitch;
        std::vector<int16_t> want;  // first frames of a 0, 100, 200, ... ramp
        // Sample count over pitch, as in 40 / 0.5 = 80. Mixing exactly this many frames must leave
        // no voice running.
        int frames_to_end;
    };
    const std::vector<Case> cases = {
        {1.0f, {0, 100, 200, 300}, 40},
        {2.0f, {0, 200, 400, 600}, 20},   // an octave up, half as long
        {0.5f, {0, 50, 100, 150}, 80},    // interpolated between samples
        {0.0f, {0, 100, 200, 300}, 40},   // a pitch that would never end plays as 1.0
        {-3.0f, {0, 100, 200, 300}, 40},
    };
    for (const Case& c : cases) {
        Mixer m;
        m.load("r", ramp(40, 100), 4);
        m.play("r", c.pitch);
        auto out = mix(m, c.frames_to_end);
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(out[i], c.want[i]) << c.pitch << " frame " << i;
        EXPECT_EQ(m.voices("r"), 0) << c.pitch;
    }

    Mixer m;
    m.load("r", ramp(40, 100), 4);
    m.play("r", 1.0f);
    m.play("r", 2.0f);
    EXPECT_FLOAT_EQ(m.pitch("r"), 2.0f);
    auto out = mix(m, 3);
    EXPECT_EQ(out[2], 200 + 400);  // the first voice did not speed up
}

TEST(Mixer, DeviceAtAnotherRateStillPlaysAt22050) {
    // The device wants two frames for each sample, so a voice moves half a sample per frame: frame
    // 1 falls between 0 and 100 and gives 50, frame 3 between 100 and 200 and gives 150.
    Mixer m(44100);
    m.load("r", ramp(40, 100), 4);
    m.play("r", 1.0f);
    auto out = mix(m, 4);
    EXPECT_EQ(out[1], 50);
    EXPECT_EQ(out[3], 150);
}

TEST(Mixer, LoudMixesClipInsteadOfWrapping) {
    Mixer m;
    m.load("hi", constant(5, 30000), 4);
    // Four voices add up to 120000, far beyond 16 bits, so the sum has to be held in something
    // wider and clamped before it is stored.
    for (int i = 0; i < 4; ++i) m.play("hi", 1.0f);
    EXPECT_EQ(mix(m, 1)[0], 32767);
    Mixer n;
    n.load("lo", constant(5, -30000), 4);
    for (int i = 0; i < 4; ++i) n.play("lo", 1.0f);
    EXPECT_EQ(mix(n, 1)[0], -32768);
}

TEST(Mixer, UnknownNamesAndSilenceGiveZeros) {
    Mixer m;
    m.load("bonk", constant(10, 1000), 4);
    // A real sound is loaded, so the silence comes from the name not matching and not from an
    // empty mixer.
    m.play("nope", 1.0f);
    m.play("", 1.0f);
    EXPECT_EQ(m.voices("nope"), 0);
    EXPECT_EQ(mix(m, 4), std::vector<int16_t>(4, 0));
}

TEST(Mixer, MutedVoicesRunOnUnheard) {
    Mixer m;
    m.load("bonk", ramp(20, 10), 4);
    m.set_muted(true);
    m.play("bonk", 1.0f);
    EXPECT_EQ(m.voices("bonk"), 1);
    // These ten frames use up samples 0 to 9, so the first one heard later is sample 10, worth
    // 100, and only ten remain.
    EXPECT_EQ(mix(m, 10), std::vector<int16_t>(10, 0));
    m.set_muted(false);
    auto out = mix(m, 12);
    EXPECT_EQ(out[0], 100);  // picked up where the muted stretch left it
    EXPECT_EQ(out[9], 190);
    EXPECT_EQ(out[10], 0);
}

TEST(Mixer, VolumeScalesTheMixAndMuteStillWins) {
    Mixer m;
    m.load("bonk", constant(8, 1000), 4);
    m.set_volume(0.25f);
    m.play("bonk", 1.0f);
    EXPECT_EQ(mix(m, 2), std::vector<int16_t>(2, 250));
    m.set_muted(true);
    EXPECT_EQ(mix(m, 2), std::vector<int16_t>(2, 0));
    m.set_muted(false);
    m.set_volume(1.0f);
    // Still the same voice, now at its fifth and sixth of eight samples: volume is applied while
    // mixing, not fixed when a voice starts.
    EXPECT_EQ(mix(m, 2), std::vector<int16_t>(2, 1000));
}
