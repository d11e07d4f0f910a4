/*
 * Reduces lists of per-frame costs to figures for a bench report: one function finds the worst
 * second of a run, the other lowers each frame's cost to the least seen over several identical
 * runs.
 */
#include "tools/play_frames.h"

#include <algorithm>
#include <cstddef>

BusiestSecond busiest_second(const std::vector<PlayFrame>& frames) {
    BusiestSecond best;
    double total = 0.0;
    std::vector<double> sorted;
    for (std::size_t start = 0; start < frames.size();) {
        std::size_t end = start;
        sorted.clear();
        long long allocs = 0, most = 0;
        for (; end < frames.size() && frames[end].sec == frames[start].sec; ++end) {
            sorted.push_back(frames[end].us);
            total += frames[end].us;
            allocs += frames[end].allocs;
            most = std::max(most, frames[end].allocs);
        }
        std::sort(sorted.begin(), sorted.end());
        // The index rounds down: 60 frames give 0.99 * 59 = 58.41, so sorted[58], the second
        // slowest. A group holds at least the frame at start, so size() - 1 cannot wrap.
        const double p99 = sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
        // Strictly greater, so the earliest of equal seconds wins.
        if (p99 > best.p99_us) {
            best.sec = frames[start].sec;
            best.p99_us = p99;
            best.allocs_mean = static_cast<double>(allocs) / static_cast<double>(end - start);
            best.allocs_max = most;
        }
        start = end;
    }
    if (!frames.empty()) best.round_mean_us = total / static_cast<double>(frames.size());
    return best;
}

std::vector<PlayFrame> least_frames(const std::vector<PlayFrame>& run, const std::vector<std::vector<PlayFrame>>& replays,
                                    int& runs) {
    std::vector<const std::vector<PlayFrame>*> same{&run};
    for (const std::vector<PlayFrame>& r : replays) {
        bool matches = r.size() == run.size();
        // Sizes are compared first, which keeps both this indexing and the minimum below in range.
        for (std::size_t i = 0; matches && i < r.size(); ++i) matches = r[i].sec == run[i].sec;
        if (matches) same.push_back(&r);
    }
    runs = static_cast<int>(same.size());
    std::vector<PlayFrame> out = run;
    for (std::size_t i = 0; i < out.size(); ++i)
        for (const std::vector<PlayFrame>* r : same) out[i].us = std::min(out[i].us, (*r)[i].us);
    return out;
}
