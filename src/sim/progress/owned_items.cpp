/*
 * Records what is owned as one bit per shop row, plus a set of ids that match no row. A ShopItem
 * is recognised by its address, so it must be the table's own element and a copy counts as
 * unknown. Loading feeds ids in through add_name, and names gives them all back for saving.
 */
#include "sim/progress/owned_items.h"

#include <algorithm>

namespace {
// The index of a row in its table, or the table's size for a record from elsewhere.
template <class Table>
std::size_t row_of(const Table& t, const ShopItem& row) {
    // Subtracting pointers counts rows, not bytes: the third row gives 2. Callers compare the
    // result with the table's size before using it as a bit index.
    return &row >= t.data() && &row < t.data() + t.size() ? static_cast<std::size_t>(&row - t.data()) : t.size();
}
}  // namespace

bool OwnedItems::has(const ShopItem& row) const {
    if (const std::size_t i = row_of(OUTFITS, row); i < OUTFITS.size()) return outfits_.test(i);
    if (const std::size_t i = row_of(PERKS, row); i < PERKS.size()) return perks_.test(i);
    return false;
}

void OwnedItems::add(const ShopItem& row) {
    if (const std::size_t i = row_of(OUTFITS, row); i < OUTFITS.size()) outfits_.set(i);
    if (const std::size_t i = row_of(PERKS, row); i < PERKS.size()) perks_.set(i);
}

void OwnedItems::clear() {
    outfits_.reset();
    perks_.reset();
    kept_.clear();
}

void OwnedItems::add_name(std::string_view id) {
    if (const auto o = outfit_named(id)) return add(*o);
    if (const auto p = perk_named(id)) return add(*p);
    // Being a set, it holds a repeated unknown id once.
    kept_.emplace(id);
}

std::vector<std::string> OwnedItems::names() const {
    std::vector<std::string> out(kept_.begin(), kept_.end());
    for (std::size_t i = 0; i < OUTFITS.size(); ++i)
        if (outfits_.test(i)) out.emplace_back(OUTFITS[i].id);
    for (std::size_t i = 0; i < PERKS.size(); ++i)
        if (perks_.test(i)) out.emplace_back(PERKS[i].id);
    // Kept ids were put first and the rest follow in table order, so only this sort gives one
    // order by name.
    std::sort(out.begin(), out.end());
    return out;
}
