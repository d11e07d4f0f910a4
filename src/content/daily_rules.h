#pragma once
#include <string_view>

#include "content/outfits.h"

// The daily streak's sticker bonus: the first day's, the step per further day and the cap.
inline constexpr int DAILY_BONUS = 50;
inline constexpr int DAILY_BONUS_STEP = 25;
inline constexpr int DAILY_BONUS_CAP = 300;
// Streak days divisible by JACKPOT_EVERY pay the jackpot instead of the regular bonus.
inline constexpr int DAILY_JACKPOT = 1000;
inline constexpr int JACKPOT_EVERY = 7;
// The outfit the first jackpot gives, and its name as the results line shows it.
inline constexpr Outfit JACKPOT_OUTFIT = Outfit::Golden;
inline constexpr std::string_view JACKPOT_OUTFIT_NAME = "Golden Dummy";
