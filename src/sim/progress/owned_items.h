#pragma once
// What the player owns from the shop: a bit per outfit and per perk. Names are for the save only.

#include <bitset>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/outfits.h"
#include "content/perks.h"

class OwnedItems {
public:
    bool has(Outfit o) const { return outfits_.test(static_cast<std::size_t>(o)); }
    bool has(Perk p) const { return perks_.test(static_cast<std::size_t>(p)); }
    // A row of OUTFITS or PERKS; false for any other record.
    bool has(const ShopItem& row) const;
    void add(Outfit o) { outfits_.set(static_cast<std::size_t>(o)); }
    void add(Perk p) { perks_.set(static_cast<std::size_t>(p)); }
    void add(const ShopItem& row);
    std::size_t outfits() const { return outfits_.count(); }
    std::size_t perks() const { return perks_.count(); }
    std::size_t size() const { return outfits_.count() + perks_.count() + kept_.size(); }
    bool empty() const { return size() == 0; }
    void clear();

    // The save's side. An id no row has is kept as it came, so a save from a build with more
    // in its shop loses nothing when this one writes it again.
    void add_name(std::string_view id);
    // Every id owned, sorted by name as the save has always listed them.
    std::vector<std::string> names() const;

private:
    std::bitset<OUTFITS.size()> outfits_;
    std::bitset<PERKS.size()> perks_;
    std::set<std::string> kept_;
};
