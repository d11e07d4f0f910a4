/*
 * Holds the text of each badge and finds a row by its id with a linear search. The rows repeat the
 * ids of BADGE_NAMES in the same order, so a new badge needs an entry in the enum, in the names
 * and here. The conditions are only described in words: changing a number in them changes what the
 * player reads, not when a badge is won.
 */
#include "content/badges.h"

// The size must equal that of BADGE_NAMES, from which the extern declaration takes it, or this
// does not compile. Too few rows would still compile, leaving blank ones at the end.
const std::array<BadgeDef, 37> BADGES = {{
    {"juice", "Hold My Juice Box", "Grab a Juice Box power-up."},
    {"nap", "Nap? Never Heard Of Her", "Play 10 rounds."},
    {"jam", "The Floor Is Jam", "Make 10 splats in one round."},
    {"butter", "Butter Fingers", "Pick the Butterfingers boost."},
    {"caught", "Caught On Day One", "Get busted. It happens."},
    {"two", "Two And A Half", "Reach checkout after Mum has counted to two."},
    {"party", "Family Game Night", "Finish a pass-and-play party."},
    {"never", "Never Once Acted Innocent", "Reach checkout without a single angel moment."},
    {"eggs", "100 Eggs, 0 Regrets", "Knock over 100 eggs, all-time."},
    {"gary", "Gary's Nemesis", "Make Gary slip."},
    {"spirit", "Smells Like Team Spirit", "Do 3 Code Browns in one round."},
    {"hands", "Tiny Hands, Big Plans", "Topple 10 sections in one round."},
    {"fuss", "Fuss Achieved", "Earn your first star."},
    {"skrumble", "Full Skrumble", "Get all 3 stars in one round."},
    {"combo20", "Combo Toddler", "Reach a x20 combo."},
    {"combo50", "Unstoppable Little Guy", "Reach a x50 combo."},
    {"viral", "Went Viral", "Get the Teen's video to go viral."},
    {"close", "Too Close For Comfort", "Get a Close Call."},
    {"wasnt", "Wasn't Me", "5 Deniable!s in one round."},
    {"pacifier", "Now You See Me", "Use a Magic Pacifier."},
    {"synergy", "Mad Scientist", "Discover a boost synergy."},
    {"synergies", "Chaos Theory", "Discover all 5 synergies."},
    {"aisles", "Store-Wide Menace", "Play all four aisles."},
    {"bagging", "Unexpected Item In Bagging Area", "Unlock The Checkout."},
    {"trip", "We Made It. Barely.", "Finish a Shopping Trip."},
    {"sleepy", "Let Sleeping Dads Lie", "Topple a section while Dad naps."},
    {"regret", "$500 Of Regret", "Do $500 of damage in one round."},
    {"daily", "Daily Disaster", "Play a scored Daily Skrumble."},
    {"streak3", "Three Days Of Chaos", "Reach a 3-day daily streak."},
    {"streak7", "A Week Of Skrumbles", "Reach a 7-day daily streak."},
    {"hoard", "Sticker Hoarder", "Have 5,000 stickers at once."},
    {"fashion", "Fashion Victim", "Own 5 outfits."},
    {"closet", "Closet Monster", "Own every outfit."},
    {"sixfig", "Six Figures Of Fuss", "Reach 100,000 lifetime chaos."},
    {"legend", "Banned For Life", "Score 40,000 in one round."},
    {"granny", "Grandma's Little Angel", "Get a sweetie from Grandma."},
    {"ghost", "Flour Ghost", "Hide in a flour cloud while Mum looks right at you."},
}};

const BadgeDef& badge_def(std::string_view id) {
    for (const BadgeDef& b : BADGES)
        if (b.id == id) return b;
    // An unknown id gets the "juice" row, so the result alone can't tell a miss from a hit;
    // badge_named returns nothing for a miss.
    return BADGES.front();
}
