/*
 * Reduces the collected frame costs to a mean, a 99th percentile and a maximum, each 0 when there
 * are no samples.
 */
#include "tools/frame_stats.h"

#include <algorithm>

double FrameStats::mean() const {
    if (samples_.empty()) return 0.0;
    double sum = 0.0;
    for (double s : samples_) sum += s;
    return sum / static_cast<double>(samples_.size());
}

double FrameStats::p99() const {
    if (samples_.empty()) return 0.0;
    std::vector<double> sorted = samples_;
    // 200 samples give index 198, the second largest. nth_element reorders, so it works on the
    // copy.
    std::size_t k = (sorted.size() * 99) / 100;
    if (k >= sorted.size()) k = sorted.size() - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(k), sorted.end());
    return sorted[k];
}

double FrameStats::max() const {
    return samples_.empty() ? 0.0 : *std::max_element(samples_.begin(), samples_.end());
}
