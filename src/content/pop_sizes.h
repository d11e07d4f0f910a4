#pragma once
#include <cstddef>

// Every size a pop-up text is made in, so their glyphs can be ready before a round starts. The
// Code Brown's grows with its charge: only the full one (62) is listed. A test keeps the list honest.
inline constexpr int POP_SIZES[] = {26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 62};

// At most this many pops show at once; a new one pushes out the oldest.
inline constexpr std::size_t POPS_MAX = 5;

// How pops move: they rise at POP_RISE units a second, swell to POP_PEAK_SCALE by POP_PEAK_T
// and settle to full size by POP_SETTLE_T.
inline constexpr float POP_RISE = 50.0f;
inline constexpr float POP_PEAK_SCALE = 1.3f, POP_PEAK_T = 0.1f, POP_SETTLE_T = 0.25f;
