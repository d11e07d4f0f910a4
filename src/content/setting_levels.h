#pragma once
// The steps of the settings that are more than on and off.
#include <array>

// The sound's loudness once it is on; off is the step below the first.
inline constexpr std::array<float, 4> VOLUME_LEVELS = {0.25f, 0.5f, 0.75f, 1.0f};
// How fast a free round runs; the daily and the party always run at the last.
inline constexpr std::array<float, 3> GAME_SPEEDS = {0.7f, 0.85f, 1.0f};
