#pragma once
#include <vector>

// Per-frame costs in microseconds, summarised for the bench line.
class FrameStats {
public:
    void add(double us) { samples_.push_back(us); }
    double mean() const;
    double p99() const;
    double max() const;
    std::size_t count() const { return samples_.size(); }

private:
    std::vector<double> samples_;
};
