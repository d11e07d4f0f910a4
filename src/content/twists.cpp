/*
 * Holds the table of twists and finds a row by id or by enum value, with an empty record standing
 * for no twist.
 */
#include "content/twists.h"

// Rows follow the order of Twist, which is used as the index: Sale is 3 and must stay the fourth
// row.
const std::array<TwistDef, 6> TWISTS = {{
    {"bananas", "Everything Is Bananas", "Half the shelves are bananas. Mind the peels."},
    {"hiccups", "Mum Has Hiccups", "*hic* She looks up a LOT more often."},
    {"wet", "Wet Floor", "Someone mopped the whole store. Everything slides."},
    {"sale", "Half-Price Sale", "The store is packed. More snitches, more people to trip."},
    {"sugar", "Free Samples", "Every snack is a sugar rush."},
    {"glasses", "Mum Forgot Her Glasses", "She can't see very far. Go wild."},
}};

const TwistDef& twist_row(std::string_view id) {
    // Static, so the returned reference outlives the call. Each overload has its own empty record,
    // so test for an empty id, not an address.
    static const TwistDef none{};
    for (const TwistDef& t : TWISTS)
        if (t.id == id) return t;
    return none;
}

const TwistDef& twist_row(std::optional<Twist> t) {
    static const TwistDef none{};
    return t ? TWISTS[static_cast<std::size_t>(*t)] : none;
}

std::string_view twist_name(std::optional<Twist> t) { return twist_row(t).id; }

// The plain Twist turns into a filled optional, which selects the indexing overload: Wet gives row
// 2 and "wet".
std::string_view name_of(Twist t) { return twist_row(t).id; }
