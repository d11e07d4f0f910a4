/*
 * Turns a name code of three dash-separated parts into an adjective, a noun and the third part as
 * written.
 */
#include "content/lb_words.h"

#include <vector>

// A word's position is its number in a code, so moving one in either list renames the codes that
// use it.
const std::array<std::string_view, 16> NAME_ADJS = {
    "Sticky", "Grumpy", "Sneaky", "Wobbly", "Soggy",  "Crumbly", "Bouncy", "Fuzzy",
    "Giggly", "Cranky", "Speedy", "Wiggly", "Squishy", "Sleepy", "Noisy",  "Sparkly",
};

const std::array<std::string_view, 16> NAME_NOUNS = {
    "Toddler", "Tantrum", "Biscuit", "Nugget", "Gremlin",  "Noodle",   "Pickle", "Sprout",
    "Munchkin", "Raisin", "Banana",  "Pudding", "Dumpling", "Meatball", "Crayon", "Wombat",
};

namespace {

// The part's digits read as a number modulo 16, other characters ignored; taking
// the modulo as we go means no length of digits can overflow.
size_t index16(std::string_view part) {
    size_t v = 0;
    // "19" goes 1, then 19 % 16 = 3, which is "Wobbly". A part without digits stays 0.
    for (char c : part)
        if (c >= '0' && c <= '9') v = (v * 10 + static_cast<size_t>(c - '0')) % 16;
    return v;
}

}  // namespace

std::string lb_name(std::string_view code) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t dash = code.find('-', start);
        parts.push_back(code.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // Empty parts count too: "3-7-" has three and ends in a bare space, while an empty code has
    // one and gives "?".
    if (parts.size() != 3) return "?";
    std::string name(NAME_ADJS[index16(parts[0])]);
    name += ' ';
    name += NAME_NOUNS[index16(parts[1])];
    name += ' ';
    name += parts[2];
    return name;
}
