/*
 * Supplies the wording of the till receipt: the printed name of an item kind, found by scanning a
 * table from the top, and the pool of footer lines.
 */
#include "content/receipt.h"

#include <utility>

namespace {
using K = ItemKind;
// The array takes its length from its rows. The first match wins, so a second row for the same
// kind would never be read.
constexpr std::pair<ItemKind, std::string_view> NAMES[] = {
    {K::Cereal, "CRUNCHY O'S"},      {K::Can, "BEANS IN SAUCE"},    {K::Crisps, "CRISPS MEGAPACK"},
    {K::Cookies, "CHOC CHIP COOKIES"}, {K::Banana, "BANANA, LOOSE"}, {K::Candy, "PICK 'N' MIX"},
    {K::Roll, "BREAD ROLL"},         {K::Milk, "MILK 2L"},          {K::Melon, "MELON, WHOLE"},
    {K::Icecream, "ICE CREAM TUB"},  {K::Lolly, "ICE LOLLY"},        {K::Peas, "FROZEN PEAS"},
    {K::Fish, "FISH FINGERS"},       {K::Apple, "APPLE, SHINY"},     {K::Orange, "ORANGE"},
    {K::Tomato, "TOMATO, SQUISHY"},  {K::Grapes, "GRAPES, BUNCH"},   {K::Lettuce, "ICEBERG LETTUCE"},
    {K::Choc, "CHOC BAR"},           {K::Gum, "BUBBLEGUM"},          {K::Mag, "GOSSIP MAGAZINE"},
    {K::Eggs, "EGGS FREE RANGE 12"}, {K::Soda, "FIZZY POP"},         {K::Flour, "PLAIN FLOUR 1KG"},
    {K::Jam, "STRAWBERRY JAM"},      {K::Honey, "RUNNY HONEY"},      {K::Balls, "BOUNCY BALL"},
};
}  // namespace

std::string_view receipt_name(ItemKind kind) {
    for (const auto& [k, name] : NAMES)
        if (k == kind) return name;
    // Reached only after no row matched, so a new kind can be printed before it gets a row here.
    return name_of(kind);
}

// A list shorter than 8 would still compile and leave blank footers at the end. Since the round's
// total picks the line, reordering changes what a given total prints.
const std::array<std::string_view, 8> RECEIPT_FOOTERS = {
    "NO REFUNDS ON TANTRUMS",
    "CLEAN-UP IN AISLE FIVE",
    "PLEASE COLLECT YOUR CHILD AT THE TILL",
    "LOYALTY POINTS: NONE. LOYALTY: NONE.",
    "THANK YOU FOR SHOPPING. PLEASE DON'T.",
    "YOUR CHILD HAS BEEN PHOTOGRAPHED",
    "MANAGER'S SPECIAL: NAP TIME",
    "SAVED TODAY: NOTHING. NOT ONE EGG.",
};
