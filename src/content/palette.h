#pragma once
// The game's fixed palette as plain constants, so the simulation can name the
// colours of its pops, stamps and particles without pulling in drawing code.
#include "base/color.h"

inline constexpr Color INK = hex(0x161616);
inline constexpr Color WHITE = hex(0xffffff);
inline constexpr Color GREY = hex(0xb4b4b4);
inline constexpr Color DARK = hex(0x5c5c5c);
inline constexpr Color BROWN = hex(0x8b5a2b);
inline constexpr Color RED = hex(0xe8322e);
inline constexpr Color ORANGE = hex(0xff8c1a);
inline constexpr Color YELLOW = hex(0xffe14d);
inline constexpr Color GREEN = hex(0x3cb043);
inline constexpr Color BLUE = hex(0x2e6be6);
inline constexpr Color SKY = hex(0x8fd3ff);
inline constexpr Color PINK = hex(0xff8fc8);
inline constexpr Color SKIN = hex(0xf2c39a);
inline constexpr Color PURPLE = hex(0x9b5de5);

// Screen colours shared by every screen; POOP and STINK also colour the Code Brown.
inline constexpr Color BG = hex(0x1c1a2e);
inline constexpr Color PANEL = hex(0x2a2740);
inline constexpr Color ACCENT = hex(0xa08cff);
inline constexpr Color POOP = hex(0x8a5522);
inline constexpr Color STINK = hex(0x9bd34a);
inline constexpr Color PARTY_COLS[4] = {hex(0xff6b6b), hex(0x4dabf7), hex(0x69db7c), hex(0xffd43b)};
