#include "content/prices.h"

#include <utility>

namespace {
constexpr std::pair<std::string_view, float> PRICES[] = {
    {"cereal", 4.99f},  {"can", 1.29f},      {"crisps", 2.49f}, {"cookies", 3.49f}, {"banana", 0.39f},
    {"candy", 1.99f},   {"roll", 0.99f},     {"milk", 3.29f},   {"melon", 4.49f},   {"icecream", 6.99f},
    {"lolly", 1.49f},   {"peas", 2.19f},     {"fish", 4.29f},   {"apple", 0.79f},   {"orange", 0.69f},
    {"tomato", 0.59f},  {"grapes", 3.99f},   {"lettuce", 1.79f}, {"choc", 1.89f},   {"gum", 1.49f},
    {"mag", 6.99f},     {"eggs", 5.49f},     {"soda", 2.29f},   {"flour", 3.49f},   {"jam", 3.99f},
    {"honey", 7.99f},   {"balls", 0.99f},
};
}  // namespace

float price_of(std::string_view kind) {
    for (const auto& [k, price] : PRICES)
        if (k == kind) return price;
    return DEFAULT_PRICE;
}
