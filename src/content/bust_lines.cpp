/*
 * Pairs each way of being caught with one results sentence and finds it by a linear search on the
 * reason, so the rows may stand in any order.
 */
#include "content/bust_lines.h"

const std::array<BustLine, 6> BUST_LINES = {{
    {BustReason::Moved, "Caught mid-waddle. Statues don't toddle."},
    {BustReason::Pushed, "Caught leaning on a shelf. Shelves don't wobble by themselves."},
    {BustReason::Chewed, "Caught with your cheeks full. She knows that chew."},
    {BustReason::Clenched, "Caught mid-clench. That face fooled nobody."},
    {BustReason::Tattle, "A tattletale put her on your trail. Grown-ups stick together."},
    {BustReason::Noise, "All that racket sent her looking for you."},
}};

std::string_view bust_line(BustReason reason) {
    for (const BustLine& b : BUST_LINES)
        if (b.reason == reason) return b.line;
    // None has no row, so it falls through to this empty view.
    return {};
}
