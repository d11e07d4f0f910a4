#pragma once
#include <string>
#include <vector>

#include "app/frame_stats.h"
#include "platform/frame_loop.h"

class Game;
class RoundWatch;
struct CanvasStats;

// Collects frame costs for the bench line, and the busiest second of play.
class BenchWatch final : public FrameObserver {
public:
    // raster_sampled: only some frames are rasterised (in software, by the bench itself).
    BenchWatch(const Game& g, const RoundWatch& rounds, bool raster_sampled)
        : g_(g), rounds_(rounds), raster_sampled_(raster_sampled) {}
    bool after_frame(const FrameTimes& f) override;
    // The {"event":"bench"} line.
    std::string report(const CanvasStats& cs, double startup_us) const;

private:
    const Game& g_;
    const RoundWatch& rounds_;
    const bool raster_sampled_;
    bool last_rasterised_ = false;
    // Play frames left out of the busiest second and the round's mean for following a sampled raster.
    long long after_raster_ = 0;
    FrameStats update_cost_, draw_cost_, raster_cost_;
    std::vector<double> second_;
    std::vector<long long> second_allocs_;
    int busy_sec_ = -1, busiest_at_ = -1;
    double busiest_p99_ = 0.0;
    double busiest_allocs_mean_ = 0.0;
    long long busiest_allocs_max_ = 0;
    // Play frames after the first second, and the most any of them allocated.
    double play_us_ = 0.0;
    long long play_frames_ = 0;
    long long settled_frames_ = 0, settled_allocs_ = 0, settled_allocs_max_ = 0;

    void close_second();
};
