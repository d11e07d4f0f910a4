#pragma once
#include <array>
#include <string>
#include <string_view>

// The two word lists a leaderboard name is made from. The game and the board
// service share them, so a name code reads the same everywhere.
extern const std::array<std::string_view, 16> NAME_ADJS;
extern const std::array<std::string_view, 16> NAME_NOUNS;

// "3-7-42" -> "Wobbly Sprout 42": adjective and noun taken modulo 16, the number
// as written. Anything but three parts reads "?".
std::string lb_name(std::string_view code);
