#pragma once
#include <array>
#include <string_view>

#include "content/hand_hints.h"

// The tutorial's prompts.
inline constexpr std::string_view TUT_PUSH = "PUSH INTO THE WOBBLY SHELF";
inline constexpr std::string_view TUT_FREEZE = "FREEZE! LET GO OF EVERYTHING!";
inline constexpr std::string_view TUT_PRACTICE = "(practice look - she can't bust you this time)";

// Tips for the intro card, taken in turn as the player progresses; a tip about a control says it
// for the hands in use.
extern const std::array<HandsLine, 7> TIPS;

