#include "replay_check.h"

#include <openssl/sha.h>

#include <cstdio>

#include "main/game.h"
#include "replay/replay_codec.h"
#include "replay/replay_player.h"

namespace {
using Clock = std::chrono::steady_clock;

// How often a long replay looks at the clock.
constexpr std::size_t FRAMES_PER_LOOK = 256;

ReplayCheck::Verdict refused(const std::string& why) { return {422, why}; }
}  // namespace

std::string ReplayCheck::digest(const std::string& replay) {
    unsigned char d[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(replay.data()), replay.size(), d);
    std::string hex;
    char b[3];
    for (unsigned char c : d) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    return hex;
}

ReplayCheck::Verdict ReplayCheck::check(const std::string& bytes, const std::string& date, long long score,
                                        Clock::time_point until) {
    if (bytes.size() > MAX_REPLAY_BYTES) return refused("the replay is too large");
    Replay replay;
    std::string error;
    if (!decode_replay(bytes, replay, error)) return refused(error);
    if (!replay.start.daily) return refused("the replay is not of a daily round");
    if (replay.start.date != date) return refused("the replay is of the daily of " + replay.start.date);
    ReplayPlayer p(replay);
    while (!p.finished()) {
        for (std::size_t i = 0; i < FRAMES_PER_LOOK && !p.finished(); ++i)
            if (!p.step()) return refused("the replay ends before its round does");
        if (Clock::now() > until) return {503, "the score could not be checked in time, try again in a minute"};
    }
    if (p.frame_at() != replay.frames.size()) return refused("the replay goes on after its round ended");
    const Game& g = p.game();
    if (!p.matches()) return refused("the replay does not play out as it says");
    if (g.modes.result.total != score)
        return refused("the replay scores " + std::to_string(g.modes.result.total) + ", not " + std::to_string(score));
    if (!g.modes.result.daily.present) return refused("the replay is not of a daily round");
    return {};
}
