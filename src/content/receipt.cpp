#include "content/receipt.h"

#include <utility>

namespace {
constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"cereal", "CRUNCHY O'S"},      {"can", "BEANS IN SAUCE"},    {"crisps", "CRISPS MEGAPACK"},
    {"cookies", "CHOC CHIP COOKIES"}, {"banana", "BANANA, LOOSE"}, {"candy", "PICK 'N' MIX"},
    {"roll", "BREAD ROLL"},         {"milk", "MILK 2L"},          {"melon", "MELON, WHOLE"},
    {"icecream", "ICE CREAM TUB"},  {"lolly", "ICE LOLLY"},        {"peas", "FROZEN PEAS"},
    {"fish", "FISH FINGERS"},       {"apple", "APPLE, SHINY"},     {"orange", "ORANGE"},
    {"tomato", "TOMATO, SQUISHY"},  {"grapes", "GRAPES, BUNCH"},   {"lettuce", "ICEBERG LETTUCE"},
    {"choc", "CHOC BAR"},           {"gum", "BUBBLEGUM"},          {"mag", "GOSSIP MAGAZINE"},
    {"eggs", "EGGS FREE RANGE 12"}, {"soda", "FIZZY POP"},         {"flour", "PLAIN FLOUR 1KG"},
    {"jam", "STRAWBERRY JAM"},      {"honey", "RUNNY HONEY"},      {"balls", "BOUNCY BALL"},
};
}  // namespace

std::string_view receipt_name(std::string_view kind) {
    for (const auto& [k, name] : NAMES)
        if (k == kind) return name;
    return kind;
}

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
