/*
 * Checks the sound bank from two sides. The in-process tests start a Game on headless devices and
 * read what its RecordingAudio was told to load, mute and play; they rely on startup or a later
 * frame filling shell.sound_voices, because play does nothing for a sound with zero voices. The
 * dump tests run the built program with --dump-sounds through a shell, then take the WAV files
 * apart byte by byte. TempDir gives those runs a place of their own and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

#include "tools/sound_dump.h"
#include "sim/shell/sound.h"
#include "test_game.h"

namespace fs = std::filesystem;

TEST(Sound, StartupLoadsEverySoundWithFourVoices) {
    TestRig rig;
    for (int voices : rig.g().shell.sound_voices) EXPECT_EQ(voices, 4);
    ASSERT_EQ(rig.audio.loaded.size(), 29u);
    for (const auto& [name, l] : rig.audio.loaded) EXPECT_EQ(l.voices, 4) << name;
    // At the 22050 samples a second that the dump test finds in the header, 2646 samples last 0.12
    // s.
    EXPECT_EQ(rig.audio.loaded.at("bonk").samples, 2646u);
    EXPECT_FALSE(rig.audio.muted);
}

// With a screen the title is drawn before the bank is made, and the bank follows on the next
// frame: the same sounds, and the generator where it would have been, so seeded rounds play alike.
TEST(Sound, WithAScreenTheBankWaitsForTheFirstFrameAndTheGeneratorDoesNot) {
    // The rig's bank is complete as soon as startup returns, so it serves as the reference for the
    // delayed one; both games must use seed 5 for the comparison to mean anything.
    TestRig plain(5);
    HeadlessDevice device;
    device.display = true;
    NullCanvas canvas;
    RecordingAudio audio;
    Platform pf;
    pf.canvas = &canvas;
    pf.audio = &audio;
    pf.device = &device;
    Game g(pf);
    attach_view(g);
    g.shell.seeded = true;
    g.shell.seed = 5;
    g.startup();
    // Compared before any frame has run, so startup alone must leave the generator in its final
    // place even though no sound exists yet.
    EXPECT_EQ(g.rng.state(), plain.g().rng.state());
    g.frame(1.0f / 60.0f);
    g.draw();
    EXPECT_TRUE(audio.loaded.empty()) << "the first frame waits for no sound";
    g.frame(1.0f / 60.0f);
    ASSERT_EQ(audio.loaded.size(), plain.audio.loaded.size());
    for (const auto& [name, l] : plain.audio.loaded) EXPECT_EQ(audio.loaded.at(name).samples, l.samples) << name;
    EXPECT_EQ(g.shell.sound_voices, plain.g().shell.sound_voices);
}

TEST(Sound, PlayPassesNameAndPitchOnceTheBankIsBuilt) {
    TestRig rig;
    Game& g = rig.g();
    play(g, Sound::Bonk, 1.25f);
    play(g, static_cast<Sound>(SOUND_COUNT));  // past the table: nothing
    g.shell.sound_voices[static_cast<std::size_t>(Sound::Crash)] = 0;
    play(g, Sound::Crash);  // not in the bank yet: nothing
    play(g, Sound::Star);
    // Four calls leave two records: the value past the table and the voiceless crash add nothing,
    // so star sits at index 1, with the default pitch of 1.
    ASSERT_EQ(rig.audio.played.size(), 2u);
    EXPECT_EQ(rig.audio.played[0].name, "bonk");
    EXPECT_FLOAT_EQ(rig.audio.played[0].pitch, 1.25f);
    EXPECT_EQ(rig.audio.played[1].name, "star");
    EXPECT_FLOAT_EQ(rig.audio.played[1].pitch, 1.0f);
}

TEST(Sound, SoundOffMutesAtStartupButStillBuildsAndStartsVoices) {
    HeadlessDevice device;
    HeadlessKeys keys;
    NullCanvas canvas;
    RecordingAudio audio;
    Platform pf;
    pf.canvas = &canvas;
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    Game g(pf);
    g.shell.seeded = true;
    // Has to be set before startup, since that is where the setting reaches the audio port.
    g.settings.sound_on = false;  // as a save file with sound off leaves it
    g.startup();
    EXPECT_TRUE(audio.muted);
    EXPECT_EQ(audio.loaded.size(), 29u);
    play(g, Sound::Chime);
    ASSERT_EQ(audio.played.size(), 1u);
    // Muting does not filter the call: the voice is still started, and only the recorded flag
    // tells that it was silent.
    EXPECT_TRUE(audio.played[0].muted);
}

TEST(Sound, BuzzOnlyOnAPhoneWithHapticsOn) {
    struct Case {
        bool phone, haptics;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        {true, true, {120}},
        {true, false, {}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.device.phone = c.phone;
        // Set after startup, so buzz must look at the setting when it is called.
        rig.g().settings.haptics_on = c.haptics;
        buzz(rig.g(), 120);
        EXPECT_EQ(rig.device.vibrations, c.want) << "phone " << c.phone << " haptics " << c.haptics;
    }
}

namespace {
// Each byte passes through uint8_t because a plain char may be signed and would smear its sign
// over the higher bits. The top byte is widened to uint32_t before the shift by 24, which could
// overflow an int. Bytes 22 56 00 00 (hex) give 34 + 86 * 256 = 22050. The caller makes sure that
// at + 3 is inside the string.
uint32_t le32(const std::string& b, std::size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
// A file that cannot be opened gives an empty string, so callers notice it by the size or the text
// they expect.
std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Only names the directory and clears leftovers; whoever needs it must create it. The name depends
// on the process id alone, so two of these alive in one process would share, and delete, the same
// directory.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("skrumble_sounds_" + std::to_string(::getpid()));
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
};
// std::system returns a wait status, which has to be unpacked to get the exit code; a run ended by
// a signal gives -1. The shell reads args, which is what lets a caller add a redirection.
int run(const std::string& args) {
    std::string cmd = std::string(SKRUMBLE_BIN) + " " + args;
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

TEST(SoundDump, WritesOneWavPerSound) {
    TempDir tmp;
    // Neither level exists yet, so the dump has to create both.
    fs::path dir = tmp.path / "new" / "sounds";
    ASSERT_EQ(run("--dump-sounds " + dir.string() + " --seed 3"), 0);
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) files += e.path().extension() == ".wav";
    EXPECT_EQ(files, 29);

    const std::vector<std::pair<std::string, uint32_t>> lengths = {
        {"bonk", 2646}, {"combo", 4408}, {"chomp", 4408}, {"fart", 26460}};
    for (const auto& [name, n] : lengths) {
        std::string b = slurp(dir / (name + ".wav"));
        // A 44-byte header and two bytes a sample: bonk takes 44 + 5292 = 5336 bytes, and its RIFF
        // size is 5328 because that field leaves out the first eight. Stopping on a wrong size
        // keeps the fixed offsets below inside the string.
        ASSERT_EQ(b.size(), 44u + 2 * n) << name;
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(le32(b, 4), 36 + 2 * n);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(b, 20), 1);      // PCM
        EXPECT_EQ(le16(b, 22), 1);      // mono
        EXPECT_EQ(le32(b, 24), 22050u);
        // Bytes a second: 22050 samples of one channel at two bytes each.
        EXPECT_EQ(le32(b, 28), 44100u);
        EXPECT_EQ(le16(b, 32), 2);
        EXPECT_EQ(le16(b, 34), 16);
        EXPECT_EQ(b.substr(36, 4), "data");
        EXPECT_EQ(le32(b, 40), 2 * n);
    }
    // bonk's second sample, 81, little-endian after the header.
    std::string bonk = slurp(dir / "bonk.wav");
    EXPECT_EQ(static_cast<int16_t>(le16(bonk, 46)), 81);
}

TEST(SoundDump, UnwritableDirectoryFailsWithAMessage) {
    TempDir tmp;
    fs::create_directories(tmp.path);
    // A regular file in the place of a parent directory makes the creation fail even for a user
    // who may write anywhere.
    fs::path blocker = tmp.path / "a_file";
    std::ofstream(blocker) << "not a directory";
    fs::path err = tmp.path / "err.txt";
    EXPECT_NE(run("--dump-sounds " + (blocker / "sounds").string() + " 2>" + err.string()), 0);
    std::string msg = slurp(err);
    EXPECT_NE(msg.find("cannot write sounds"), std::string::npos) << msg;
    EXPECT_EQ(dump_sounds((blocker / "sounds").string(), 1), 1);
}
