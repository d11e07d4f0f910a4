/*
 * Tables of powers, boosts and synergies, with lookups between rows, enum values and names. The
 * boost texts that state a number are built first from the rule constants, then BOOSTS takes views
 * of them. Rows are reached by using the enum value as an index, so table and enum must change
 * together.
 */
#include "content/powers.h"

#include <string>

#include "content/number_text.h"

namespace {
// These strings must stay above BOOSTS, which would otherwise view strings not yet built. A charge
// factor of 0.7 reads as 30%, and a window of 1.5 as 50%.
const std::string BUTTER_TEXT = fill_number("Shelves topple {pct}% faster.", BUTTER_CHARGE);
const std::string KEEPER_TEXT = fill_number("Your combo lasts {pct}% longer.", KEEPER_WINDOW);
const std::string ANGEL_TEXT = fill_number("Deniable! pays {double}.", ANGEL_PAY);
// Two calls, because one call puts the same value in every slot. With 3 and 2 it reads "Splats
// trip three people, not two."
const std::string LAVA_TEXT = fill_number("Splats trip {word} people, ", LAVA_TRIPS) +
                               fill_number("not {word}.", SPLAT_TRIPS);
const std::string TORNADO_TEXT = fill_number("Run for {n} seconds straight and you spin.", SPIN_RUN);
}  // namespace

// The fourth value is the running time in seconds: 5 for the pacifier, 8 for the others.
const std::array<PowerDef, 6> POWERS = {{
    {"zoomies", "ZOOMIES!", "Too fast to be stopped. Or seen clearly.", 8.0f, hex(0xffd23f)},
    {"wrecking", "WRECKING BALL", "Shelves fall over when you touch them.", 8.0f, hex(0xff8c1a)},
    {"pacifier", "MAGIC PACIFIER", "You're not here. You're a draught.", 5.0f, hex(0xa0e7ff)},
    {"magnet", "SHOPPING MAGNET", "Loose groceries fly at grown-ups.", 8.0f, hex(0xff6fb5)},
    {"sonic", "SONIC WAAH", "Your scream knocks the shelves down too.", 8.0f, hex(0xe8322e)},
    {"juice", "JUICE BOX", "Full belly. Code Brown is free and full-size.", 8.0f, hex(0x9bd34a)},
}};

const std::array<BoostDef, 8> BOOSTS = {{
    {"butter", "Butterfingers", BUTTER_TEXT},
    {"banana", "Banana Republic", "Every snack you eat leaves a peel."},
    {"domino", "Domino Theory", "A toppled section shoves the next one over."},
    {"keeper", "Combo Keeper", KEEPER_TEXT},
    {"angel", "Angel Face", ANGEL_TEXT},
    {"lava", "The Floor Is Lava-ish", LAVA_TEXT},
    {"tornado", "Tiny Tornado", TORNADO_TEXT},
    {"lucky", "Lucky Dip", "Prizes drop more often. Gary is more careless."},
}};

const std::array<std::string_view, 4> PICK_TITLES = {"PICK A BOOST", "CHOOSE YOUR CHAOS", "TREAT YOURSELF",
                                                     "PICK ONE. QUICKLY."};

// Each pair is listed once, in one order. Domino and Tornado each sit in two rows, so Butter,
// Domino and Tornado together cover two synergies.
const std::array<SynergyDef, 5> SYNERGIES = {{
    {Boost::Banana, Boost::Lava, "Slip 'N Slide", "the floor is now a ride"},
    {Boost::Butter, Boost::Domino, "Structural Collapse", "this is a load-bearing toddler"},
    {Boost::Tornado, Boost::Keeper, "Perpetual Tantrum", "it never ends. it never ends."},
    {Boost::Angel, Boost::Lucky, "Blessed Little Gremlin", "heaven has questions"},
    {Boost::Domino, Boost::Tornado, "Natural Disaster", "insurance won't cover this"},
}};

// The index is not checked, so p must be one of the enumerators, not a number cast from outside.
const PowerDef& power_row(Power p) { return POWERS[static_cast<std::size_t>(p)]; }

std::string_view name_of(Power p) { return power_row(p).id; }

const BoostDef& boost_row(Boost b) { return BOOSTS[static_cast<std::size_t>(b)]; }

std::string_view name_of(Boost b) { return boost_row(b).id; }

// The way in for outside text: it compares ids such as "keeper", not display names, and the
// matching index becomes the Boost.
std::optional<Boost> boost_named(std::string_view name) {
    for (std::size_t i = 0; i < BOOSTS.size(); ++i)
        if (BOOSTS[i].id == name) return static_cast<Boost>(i);
    return std::nullopt;
}

// Compares the display name, as a synergy has no id, so rewording a name changes what matches
// here.
bool is_synergy(std::string_view name) {
    for (const SynergyDef& s : SYNERGIES)
        if (s.name == name) return true;
    return false;
}
