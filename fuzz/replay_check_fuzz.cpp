// Any bytes posted as a score's replay: the service's check decodes them, refuses what is no replay
// of this version, and plays what is to a verdict or its deadline, and never crashes on the way.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/record/replay.h"
#include "sim/record/replay_codec.h"
#include "replay_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The replay's own day, so a decodable one is played rather than refused for its date.
    Replay r;
    std::string error;
    const std::string date = decode_replay(bytes, r, error) ? r.start.date : "2026-12-30";
    // A short deadline keeps each run quick; a round cut short is a 503, never a verdict.
    ReplayCheck::Verdict v =
        ReplayCheck::check(bytes, date, 1000, std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    if (v.status != 200 && v.status != 422 && v.status != 503) __builtin_trap();
    return 0;
}
