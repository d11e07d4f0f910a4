/*
 * Splits a save's badges in two: ids this build knows become a bit and a day at the badge's index,
 * others stay in a map by name, and entries() joins both for writing.
 */
#include "sim/progress/earned_badges.h"

#include <algorithm>

void EarnedBadges::earn(Badge b, std::string date) {
    earned_.set(static_cast<std::size_t>(b));
    dates_[static_cast<std::size_t>(b)] = std::move(date);
}

void EarnedBadges::clear() {
    earned_.reset();
    for (std::string& d : dates_) d.clear();
    kept_.clear();
}

void EarnedBadges::add_name(std::string_view id, std::string date) {
    if (const auto b = badge_named(id)) return earn(*b, std::move(date));
    // An unknown id given twice keeps the later day.
    kept_.insert_or_assign(std::string(id), std::move(date));
}

std::vector<std::pair<std::string, std::string>> EarnedBadges::entries() const {
    std::vector<std::pair<std::string, std::string>> out(kept_.begin(), kept_.end());
    for (std::size_t i = 0; i < BADGES.size(); ++i)
        if (earned_.test(i)) out.emplace_back(BADGES[i].id, dates_[i]);
    // The map is already in order, but the known badges follow in table order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}
