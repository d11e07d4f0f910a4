#pragma once
#include <array>
#include <string_view>

// What gave the toddler away at the count that ended a round.
enum class BustReason { None, Moved, Pushed, Chewed, Clenched, Tattle, Noise };

struct BustLine {
    BustReason reason;
    std::string_view line;
};

// One short line for each reason, shown on the results of a busted round.
extern const std::array<BustLine, 6> BUST_LINES;

// The line for a reason; empty for None.
std::string_view bust_line(BustReason reason);
