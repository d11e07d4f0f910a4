/*
 * Decodes a posted replay, steps the game through it and accepts it only when the game reaches the
 * posted score on the posted date. The cheap tests of size, decoding and date come before any
 * frame is played. While the frames play, a Course gathers the changes of chaos, and an accepted
 * round hashes them into the verdict's fingerprint. The first test to fail ends the check and
 * names the error.
 */
#include "replay_check.h"

#include <openssl/sha.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "sim/game.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"

namespace {
using Clock = std::chrono::steady_clock;

// How often a long replay looks at the clock.
constexpr std::size_t FRAMES_PER_LOOK = 256;

ReplayCheck::Verdict refused(const std::string& why) { return {422, why, "", ""}; }

std::string sha256_hex(const std::string& bytes) {
    unsigned char d[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), d);
    std::string hex;
    char b[3];
    for (unsigned char c : d) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    return hex;
}

// The round's course: every frame at which the chaos changed and what it came to. Only a different
// game changes it; the bytes that carried the game (their packing, padding, inputs that did nothing)
// do not.
class Course {
public:
    void after_frame(std::size_t frame, float chaos) {
        uint32_t bits;
        std::memcpy(&bits, &chaos, sizeof bits);
        // Bits are compared, not floats, so the smallest difference counts as a change. last_
        // starts as the bits of 0.0, so a round opening at 0.0 adds nothing until chaos moves; 0.5
        // at frame 12 then adds "12:3f000000;".
        if (bits == last_) return;
        last_ = bits;
        char b[32];
        std::snprintf(b, sizeof b, "%zu:%08x;", frame, static_cast<unsigned>(bits));
        text_ += b;
    }
    std::string fingerprint(const std::string& date, const ReplayOutcome& end) const {
        return sha256_hex(date + "|" + std::to_string(end.total) + "|" + end.setup + "|" + end.outcome + "|" + text_);
    }

private:
    uint32_t last_ = 0;
    std::string text_;
};
}  // namespace

std::string ReplayCheck::digest(const std::string& replay) { return sha256_hex(replay); }

ReplayCheck::Verdict ReplayCheck::check(const std::string& bytes, const std::string& date, long long score,
                                        Clock::time_point until) {
    if (bytes.size() > MAX_REPLAY_BYTES) return refused("the replay is too large");
    Replay replay;
    std::string error;
    if (!decode_replay(bytes, replay, error)) return refused(error);
    if (!replay.start.daily) return refused("the replay is not of a daily round");
    if (replay.start.date != date) return refused("the replay is of the daily of " + replay.start.date);
    ReplayPlayer p(replay);
    Course course;
    while (!p.finished()) {
        // finished() is tested here too, so a round ending inside a batch is not stepped past its
        // end. The clock is read once a batch, so a check can overrun until by up to 256 frames.
        for (std::size_t i = 0; i < FRAMES_PER_LOOK && !p.finished(); ++i) {
            if (!p.step()) return refused("the replay ends before its round does");
            course.after_frame(p.frame_at(), p.game().score.chaos);
        }
        if (Clock::now() > until) return {503, "the score could not be checked in time, try again in a minute", "", ""};
    }
    // The loop stops at the round's end, so frames left over show only as a count that differs.
    if (p.frame_at() != replay.frames.size()) return refused("the replay goes on after its round ended");
    const Game& g = p.game();
    if (!p.matches()) return refused("the replay does not play out as it says");
    if (g.modes.result.total != score)
        return refused("the replay scores " + std::to_string(g.modes.result.total) + ", not " + std::to_string(score));
    if (!g.modes.result.daily.present) return refused("the replay is not of a daily round");
    Verdict ok;
    // replay.end is the replay's own account of the ending, so it is used only after matches() has
    // held.
    ok.fingerprint = course.fingerprint(date, replay.end);
    return ok;
}
