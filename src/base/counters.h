#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named integer counters that remember the order they were introduced in,
// so reports list them the way the round defines them.
class Counters {
public:
    void clear() { entries_.clear(); }
    // Adds the counter at 0 when it is new.
    int& operator[](std::string_view name) {
        for (auto& e : entries_)
            if (e.first == name) return e.second;
        entries_.emplace_back(std::string(name), 0);
        return entries_.back().second;
    }
    int get(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return e.second;
        return 0;
    }
    bool has(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return true;
        return false;
    }
    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, int>> entries_;
};
