#include "content/aisles.h"

const std::vector<AisleDef>& aisles() {
    static const std::vector<AisleDef> table = {
        {"zindle", "Aisle Zindle", "AISLE ZINDLE", 0, "Where it all began. Cereal, eggs, regret.", "can",
         {hex(0xece5d0), hex(0xe4dbc3)}, {hex(0x4f6f94), hex(0x7fa3c9)},
         {{{"cereal", "candy", "flour", "cookies"},
           {"crisps", "roll", "milk", "crisps", "banana"},
           {"can", "jam", "eggs", "honey"},
           {"cookies", "eggs", "balls", "candy"}}}},
        {"frozen", "Frozen Foods", "BRRR", 6, "The floor is ice. You slide. Mum can't see through the fog.", "icecream",
         {hex(0xe4f3fb), hex(0xd6ebf6)}, {hex(0x5d8fb5), hex(0xc8ecff)},
         {{{"icecream", "peas", "fish", "icecream"},
           {"lolly", "peas", "icecream", "fish"},
           {"peas", "icecream", "fish", "lolly"},
           {"fish", "lolly", "peas", "icecream"}}}},
        {"produce", "Fresh Produce", "5 A DAY", 15, "Everything rolls. A melon pyramid. Misters ruin your splats.", "melon",
         {hex(0xeef0d8), hex(0xe4e8c8)}, {hex(0x8a5a2b), hex(0xc98b4a)},
         {{{"apple", "orange", "tomato", "grapes"},
           {"lettuce", "tomato", "apple", "orange"},
           {"orange", "grapes", "tomato", "apple"},
           {"tomato", "apple", "lettuce", "honey"}}}},
        {"checkout", "The Checkout", "TILLS", 30, "Candy at eye level. A conveyor belt. A cashier who sees all.", "candy",
         {hex(0xe6e6ea), hex(0xdcdce2)}, {hex(0x8c2f39), hex(0xe8a0a8)},
         {{{"soda", "choc", "mag", "candy"},
           {"mag", "soda", "gum", "choc"},
           {"soda", "candy", "mag", "balls"},
           {"mag", "soda", "choc", "gum"}}}},
    };
    return table;
}

const AisleDef& aisle_row(std::string_view id) {
    for (const AisleDef& a : aisles())
        if (a.id == id) return a;
    return aisles().front();
}

const AisleDef& aisle_row(Aisle a) { return aisles()[static_cast<std::size_t>(a)]; }

std::string_view name_of(Aisle a) { return aisle_row(a).id; }

Aisle aisle_named(std::string_view id) {
    for (std::size_t i = 0; i < aisles().size(); ++i)
        if (aisles()[i].id == id) return static_cast<Aisle>(i);
    return Aisle::Zindle;
}
