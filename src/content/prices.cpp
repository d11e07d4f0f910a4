/*
 * Prices an item kind by walking a small fixed table from the top, with a default for a kind the
 * table leaves out.
 */
#include "content/prices.h"

#include <utility>

namespace {
using K = ItemKind;
constexpr std::pair<ItemKind, float> PRICES[] = {
    {K::Cereal, 4.99f},  {K::Can, 1.29f},      {K::Crisps, 2.49f}, {K::Cookies, 3.49f}, {K::Banana, 0.39f},
    {K::Candy, 1.99f},   {K::Roll, 0.99f},     {K::Milk, 3.29f},   {K::Melon, 4.49f},   {K::Icecream, 6.99f},
    {K::Lolly, 1.49f},   {K::Peas, 2.19f},     {K::Fish, 4.29f},   {K::Apple, 0.79f},   {K::Orange, 0.69f},
    {K::Tomato, 0.59f},  {K::Grapes, 3.99f},   {K::Lettuce, 1.79f}, {K::Choc, 1.89f},   {K::Gum, 1.49f},
    {K::Mag, 6.99f},     {K::Eggs, 5.49f},     {K::Soda, 2.29f},   {K::Flour, 3.49f},   {K::Jam, 3.99f},
    {K::Honey, 7.99f},   {K::Balls, 0.99f},
};
}  // namespace

float price_of(ItemKind kind) {
    for (const auto& [k, price] : PRICES)
        if (k == kind) return price;
    // Crisps also cost 2.49, the same as the default, so a caller can't tell from the price alone
    // whether the kind had a row.
    return DEFAULT_PRICE;
}
