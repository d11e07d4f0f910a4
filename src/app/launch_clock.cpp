/*
 * Measures from the launcher's wall-clock stamp if there is a readable one, otherwise from a
 * steady clock read during static set-up.
 */
#include "app/launch_clock.h"

#include <chrono>
#include <cstdlib>

namespace {
const auto program_start = std::chrono::steady_clock::now();
}  // namespace

double us_since_launch() {
    if (const char* stamp = std::getenv("SKRUMBLE_LAUNCH_US")) {
        char* end = nullptr;
        long long launched = std::strtoll(stamp, &end, 10);
        // Empty text leaves end at stamp, and trailing characters leave it short of the
        // terminator.
        if (end != stamp && *end == '\0') {
            auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            return static_cast<double>(now.count() - launched);
        }
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - program_start).count();
}
