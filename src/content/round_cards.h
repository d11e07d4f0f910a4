#pragma once
#include <array>
#include <string_view>

// The tutorial's prompts.
inline constexpr std::string_view TUT_PUSH = "PUSH INTO THE WOBBLY SHELF";
inline constexpr std::string_view TUT_FREEZE = "FREEZE! LET GO OF EVERYTHING!";
inline constexpr std::string_view TUT_PRACTICE = "(practice look - she can't bust you this time)";

// Tips for the intro card, taken in turn as the player progresses.
extern const std::array<std::string_view, 7> TIPS;
