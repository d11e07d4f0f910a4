#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/vec2.h"

// (cos, sin) of `turn` * i / n for every n up to max_n and i below n, worked out once, so
// drawing a ring looks its corners up instead of calling cos and sin for each. The values are
// exactly those the same float expression gives inline.
class TurnTable {
public:
    TurnTable(float turn, int max_n) : start_(static_cast<std::size_t>(max_n) + 1, 0) {
        for (int n = 1; n <= max_n; ++n) {
            start_[static_cast<std::size_t>(n)] = dirs_.size();
            for (int i = 0; i < n; ++i) {
                const float a = turn * static_cast<float>(i) / static_cast<float>(n);
                dirs_.push_back({std::cos(a), std::sin(a)});
            }
        }
    }
    // The n directions for n in 1..max_n.
    const Vec2* of(int n) const { return dirs_.data() + start_[static_cast<std::size_t>(n)]; }
    int max_n() const { return static_cast<int>(start_.size()) - 1; }

private:
    std::vector<Vec2> dirs_;
    std::vector<std::size_t> start_;
};
