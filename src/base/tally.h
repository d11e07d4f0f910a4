#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Counts by name, kept in the order each name first turned up (a report's ties go to the earlier one).
// Cleared rows keep their room, so counting a new name mid-round can do without allocating.
class Tally {
public:
    using Row = std::pair<std::string, int>;
    int& operator[](const std::string& key) {
        for (std::size_t i = 0; i < used_; ++i)
            if (rows_[i].first == key) return rows_[i].second;
        if (used_ == rows_.size()) rows_.emplace_back();
        Row& r = rows_[used_++];
        r.first.assign(key);
        r.second = 0;
        return r.second;
    }
    int count(const std::string& key) const {
        for (const Row& r : *this)
            if (r.first == key) return r.second;
        return 0;
    }
    bool empty() const { return used_ == 0; }
    std::size_t size() const { return used_; }
    void clear() { used_ = 0; }
    // Room for n names of up to len characters each.
    void reserve(std::size_t n, std::size_t len) {
        while (rows_.size() < n) rows_.emplace_back();
        for (Row& r : rows_) r.first.reserve(len);
    }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.begin() + static_cast<std::ptrdiff_t>(used_); }

private:
    std::vector<Row> rows_;
    std::size_t used_ = 0;
};
