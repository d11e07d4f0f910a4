#pragma once
#include <string>
#include <vector>

#include "tools/frame_stats.h"
#include "tools/play_frames.h"
#include "platform/core/frame_loop.h"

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
    const std::vector<PlayFrame>& play_frames() const { return frames_; }
    // The play frames of replays of this same session, measured in other processes: the busiest
    // second then comes from each frame's least cost over every run, so a shared machine's
    // hiccups, which only ever add time, do not make it.
    void add_replays(std::vector<std::vector<PlayFrame>> replays) { replays_ = std::move(replays); }
    // Rasterises what is still kept, then gives the {"event":"bench"} line.
    std::string report(const CanvasStats& cs, double startup_us);

private:
    const Game& g_;
    const RoundWatch& rounds_;
    HeadlessHost* host_;
    FrameStats update_cost_, draw_cost_, raster_cost_;
    std::vector<PlayFrame> frames_;
    std::vector<std::vector<PlayFrame>> replays_;
    // Play frames after the first second, and the most any of them allocated.
    long long settled_frames_ = 0, settled_allocs_ = 0, settled_allocs_max_ = 0;

    void rasterise_kept();
};
