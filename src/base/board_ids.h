#pragma once
#include <string_view>

// What the game and the leaderboard service agree on, kept in one place for both.

// The game's name on the service: sent with every request, refused by the service when it differs.
inline constexpr const char* GAME_ID = "aisle-zindle-skrumble";

// A player id: 16 lower-case hexadecimal digits.
inline bool is_player_id(std::string_view s) {
    if (s.size() != 16) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
