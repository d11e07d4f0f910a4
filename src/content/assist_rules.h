#pragma once
#include <string_view>

// Assist: a gentler Mum for whoever asks for one. Off unless chosen, and never in daily or party rounds.
inline constexpr float ASSIST_WARN = 1.6f;       // her warning before a look lasts this much longer
inline constexpr float ASSIST_CONE_LEAD = 0.35f;  // her look's cone shows this many seconds before she looks
inline constexpr std::string_view ASSIST_CHEWING = "CHEWING!";  // over a toddler with a mouthful
// Busted rounds in a row before the results suggest it.
inline constexpr int ASSIST_OFFER_BUSTS = 3;
inline constexpr std::string_view ASSIST_OFFER = "Mum too sharp? Try Assist in settings.";
