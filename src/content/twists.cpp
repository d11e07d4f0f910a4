#include "content/twists.h"

const std::array<TwistDef, 6> TWISTS = {{
    {"bananas", "Everything Is Bananas", "Half the shelves are bananas. Mind the peels."},
    {"hiccups", "Mum Has Hiccups", "*hic* She looks up a LOT more often."},
    {"wet", "Wet Floor", "Someone mopped the whole store. Everything slides."},
    {"sale", "Half-Price Sale", "The store is packed. More snitches, more people to trip."},
    {"sugar", "Free Samples", "Every snack is a sugar rush."},
    {"glasses", "Mum Forgot Her Glasses", "She can't see very far. Go wild."},
}};

const TwistDef& twist_row(std::string_view id) {
    static const TwistDef none{};
    for (const TwistDef& t : TWISTS)
        if (t.id == id) return t;
    return none;
}
