#pragma once
#include <chrono>
#include <string>

// Plays a posted daily's replay back and says whether it gives the posted score. The service runs
// it in checker processes (skrumble-check, checker_main.cpp), never in itself: a replay is a
// stranger's input to the whole game. The drawing code's scratch is per thread, so several replays
// may play at once in one process too.
class ReplayCheck {
public:
    struct Verdict {
        int status = 200;  // 200 accepted; 422 the replay does not give the score; 503 out of time
        std::string error;
        // With a 422: a word the game may act on, "rules" when the service cannot play the replay's rules.
        std::string reason;
        // With a 200: the run as it played out (fingerprint()), the same for every encoding of it.
        std::string fingerprint;
    };

    // Gives up (503) at until, so a flood of long replays costs each a bounded wait.
    static Verdict check(const std::string& replay, const std::string& date, long long score,
                         std::chrono::steady_clock::time_point until);

    // SHA-256 of the replay's bytes, in hex: only what a service that plays no replays (--trust-scores)
    // can tell runs apart by.
    static std::string digest(const std::string& replay);

    // Large enough for any real round: a 150 s round is some 4 KB deflated, but the web build
    // stores it unpacked, a frame time every frame and a finger's every move (400 B a second in
    // the browser test, several times that under a finger that never rests).
    static constexpr std::size_t MAX_REPLAY_BYTES = 256 * 1024;
    // The same in base64, as a post's body carries it; the post path's body limit is this and 1 KiB.
    static constexpr std::size_t MAX_REPLAY_TEXT = (MAX_REPLAY_BYTES + 2) / 3 * 4;
};
