#pragma once
// The badges a player has earned and the day each was. Names are for the save only.

#include <array>
#include <bitset>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/badges.h"

class EarnedBadges {
public:
    bool has(Badge b) const { return earned_.test(static_cast<std::size_t>(b)); }
    // The day it was earned; empty when it was not (or a save kept no day).
    const std::string& date(Badge b) const { return dates_[static_cast<std::size_t>(b)]; }
    void earn(Badge b, std::string date);
    std::size_t count() const { return earned_.count(); }
    bool empty() const { return earned_.none() && kept_.empty(); }
    void clear();

    // The save's side. A badge this build does not have is kept as it came, so a save from a
    // build with more badges loses none of them when this one writes it again.
    void add_name(std::string_view id, std::string date);
    // Every badge and its day, sorted by id as the save has always listed them.
    std::vector<std::pair<std::string, std::string>> entries() const;

private:
    std::bitset<BADGES.size()> earned_;
    std::array<std::string, BADGES.size()> dates_;
    std::map<std::string, std::string, std::less<>> kept_;
};
