#pragma once
#include <string>
#include <vector>

#include "app/frame_stats.h"
#include "platform/frame_loop.h"

class Game;
class HeadlessHost;
class RoundWatch;
struct CanvasStats;

// Collects frame costs for the bench line, and the busiest second of play.
class BenchWatch final : public FrameObserver {
public:
    // host, when given, keeps a sample of frames to rasterise later: out of play, so the software
    // raster never slows the frames being timed.
    BenchWatch(const Game& g, const RoundWatch& rounds, HeadlessHost* host) : g_(g), rounds_(rounds), host_(host) {}
    bool after_frame(const FrameTimes& f) override;
    // Rasterises what is still kept, then gives the {"event":"bench"} line.
    std::string report(const CanvasStats& cs, double startup_us);

private:
    const Game& g_;
    const RoundWatch& rounds_;
    HeadlessHost* host_;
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
    void rasterise_kept();
};
