/*
 * Holds the text of a trip: Mum's upgrades between legs and the closing lines for a win or a loss.
 */
#include "content/trip_rules.h"

// The id "glasses" is also a twist's id with the opposite sense: here Mum sees further, there less
// far. Keep the two lookups apart.
const std::array<MumUpgradeDef, 3> MUM_UPGRADES = {{
    {"glasses", "Reading Glasses", "Mum can see further.", "Oh, THESE glasses. I can see EVERYTHING now."},
    {"eyes", "Eyes In The Back Of Her Head", "She can see behind her too. Mums can do that.",
     "Mommy has eyes. Everywhere. Forever."},
    {"phone", "Phone Died", "Nothing to scroll. She looks up a lot more.",
     "1%... 0%... Well. Guess I'll just WATCH YOU."},
}};

// The first line speaks of three aisles, which fits TRIP_LEGS at 3 and would need rewording if
// that changed.
const std::array<std::string_view, 3> TRIP_WIN = {
    "Three aisles. One toddler. Zero regrets. The store will need a week.",
    "You survived the candy rack. The candy rack did not survive you.",
    "Mum paid, Mum sighed, Mum bought you a lolly anyway. Legend.",
};

const std::array<std::string_view, 3> TRIP_LOSE = {
    "Carried out under one arm like a sack of very loud potatoes.",
    "So close to the candy. So far from being allowed candy ever again.",
    "The trip is over. The car seat is now a holding cell.",
};
