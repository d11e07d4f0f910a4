/*
 * Holds the one table of aisles and turns ids and enum values into rows of it and back. Every
 * lookup goes through aisles(), and a row's position doubles as its Aisle value, so rows and
 * enumerators must keep the same order. An id the table lacks falls back to the first row.
 */
#include "content/aisles.h"

namespace {
using K = ItemKind;
}

const std::vector<AisleDef>& aisles() {
    // Built on the first call and shared after that, so the references handed out stay valid. The
    // stock lists may differ in length: the first aisle's second one has five kinds, the others
    // four.
    static const std::vector<AisleDef> table = {
        {"zindle", "Aisle Zindle", "AISLE ZINDLE", 0, "Where it all began. Cereal, eggs, regret.", K::Can,
         {hex(0xece5d0), hex(0xe4dbc3)}, {hex(0x4f6f94), hex(0x7fa3c9)},
         {{{K::Cereal, K::Candy, K::Flour, K::Cookies},
           {K::Crisps, K::Roll, K::Milk, K::Crisps, K::Banana},
           {K::Can, K::Jam, K::Eggs, K::Honey},
           {K::Cookies, K::Eggs, K::Balls, K::Candy}}}},
        {"frozen", "Frozen Foods", "BRRR", 6, "The floor is ice. You slide. Mum can't see through the fog.", K::Icecream,
         {hex(0xe4f3fb), hex(0xd6ebf6)}, {hex(0x5d8fb5), hex(0xc8ecff)},
         {{{K::Icecream, K::Peas, K::Fish, K::Icecream},
           {K::Lolly, K::Peas, K::Icecream, K::Fish},
           {K::Peas, K::Icecream, K::Fish, K::Lolly},
           {K::Fish, K::Lolly, K::Peas, K::Icecream}}}},
        {"produce", "Fresh Produce", "5 A DAY", 15, "Everything rolls. A melon pyramid. Misters ruin your splats.", K::Melon,
         {hex(0xeef0d8), hex(0xe4e8c8)}, {hex(0x8a5a2b), hex(0xc98b4a)},
         {{{K::Apple, K::Orange, K::Tomato, K::Grapes},
           {K::Lettuce, K::Tomato, K::Apple, K::Orange},
           {K::Orange, K::Grapes, K::Tomato, K::Apple},
           {K::Tomato, K::Apple, K::Lettuce, K::Honey}}}},
        {"checkout", "The Checkout", "TILLS", 30, "Candy at eye level. A conveyor belt. A cashier who sees all.", K::Candy,
         {hex(0xe6e6ea), hex(0xdcdce2)}, {hex(0x8c2f39), hex(0xe8a0a8)},
         {{{K::Soda, K::Choc, K::Mag, K::Candy},
           {K::Mag, K::Soda, K::Gum, K::Choc},
           {K::Soda, K::Candy, K::Mag, K::Balls},
           {K::Mag, K::Soda, K::Choc, K::Gum}}}},
    };
    return table;
}

const AisleDef& aisle_row(std::string_view id) {
    for (const AisleDef& a : aisles())
        if (a.id == id) return a;
    return aisles().front();
}

// The value is used as an index unchecked, so it must be one of the enumerators: Aisle::Produce is
// 2 and gives the "produce" row.
const AisleDef& aisle_row(Aisle a) { return aisles()[static_cast<std::size_t>(a)]; }

std::string_view name_of(Aisle a) { return aisle_row(a).id; }

Aisle aisle_named(std::string_view id) {
    for (std::size_t i = 0; i < aisles().size(); ++i)
        if (aisles()[i].id == id) return static_cast<Aisle>(i);
    // Must stay the first enumerator to agree with the front() fallback of aisle_row.
    return Aisle::Zindle;
}
