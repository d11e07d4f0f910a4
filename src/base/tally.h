#pragma once
#include <string>
#include <utility>
#include <vector>

// Counts by name, kept in the order each name first turned up (a report's ties go to the earlier one).
class Tally {
public:
    using Row = std::pair<std::string, int>;
    int& operator[](const std::string& key) {
        for (Row& r : rows_)
            if (r.first == key) return r.second;
        rows_.emplace_back(key, 0);
        return rows_.back().second;
    }
    int count(const std::string& key) const {
        for (const Row& r : rows_)
            if (r.first == key) return r.second;
        return 0;
    }
    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    void clear() { rows_.clear(); }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};
