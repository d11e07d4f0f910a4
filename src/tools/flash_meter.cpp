/*
 * Turns the mean colours of a screen's blocks into counts of general and red flashes. Each call to
 * frame runs every block through a luminance and a red tracker, which remember their last extreme
 * and direction, and notes which blocks stepped up or down. judge then folds those steps into one
 * state for the whole screen and keeps the worst second in the report. Calls must come once per
 * frame and in order, since time here is just the frame count over fps.
 */
#include "tools/flash_meter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float LUM_STEP = 0.1f, DARK_BELOW = 0.8f;
constexpr float RED_STEP = 20.0f, RED_SCALE = 320.0f, SATURATED = 0.8f;

float luminance(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
}  // namespace

float linear_of(uint8_t c) {
    // Built once, on the first call, so that converting a pixel costs three lookups and no pow.
    static const std::vector<float> table = [] {
        std::vector<float> t(256);
        for (int i = 0; i < 256; ++i) {
            const double s = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table[c];
}

bool FlashReport::pass() const {
    return worst.flashes <= FlashMeter::MAX_FLASHES && worst_red.flashes <= FlashMeter::MAX_FLASHES;
}

FlashMeter::FlashMeter(int blocks_x, int blocks_y, int fps)
    : n_(blocks_x * blocks_y), fps_(fps), lum_(static_cast<std::size_t>(n_)), red_(static_cast<std::size_t>(n_)),
      lum_marks_(static_cast<std::size_t>(n_)), red_marks_(static_cast<std::size_t>(n_)),
      lum_steps_(static_cast<std::size_t>(n_)), red_steps_(static_cast<std::size_t>(n_)) {}

// Measures from the extreme since the last transition. Luminance 0.2, 0.4, 0.6, 0.45 steps up at
// 0.4, the extreme then rides to 0.6, and 0.45 is a step down from there. The first value only
// sets the start, and a swing that doesn't count leaves the direction as it was.
bool FlashMeter::swing(Track& t, float v, float size, bool counts) {
    if (!t.started) {
        t.started = true;
        t.ext = v;
        return false;
    }
    const float d = v - t.ext;
    const int dir = d > 0 ? 1 : -1;
    if (std::fabs(d) >= size && dir != t.dir && counts) {
        t.ext = v;
        t.dir = dir;
        return true;
    }
    // Still going the same way: the next transition is measured from the far end of this one.
    if ((t.dir > 0 && v > t.ext) || (t.dir < 0 && v < t.ext)) t.ext = v;
    return false;
}

bool FlashMeter::lum_step(Track& t, float v) {
    return swing(t, v, LUM_STEP, std::min(v, t.ext) < DARK_BELOW);
}

bool FlashMeter::red_step(Track& t, float v, bool saturated) {
    // ext_red is read here before the next line updates it, so a saturated red at either end of
    // the swing is enough.
    const bool hit = swing(t, v, RED_STEP, saturated || t.ext_red);
    if (t.ext == v) t.ext_red = saturated;
    return hit;
}

void FlashMeter::frame(const float* r, const float* g, const float* b) {
    // A window of fps_ frames, this one included: at 60 fps, frame 100 keeps marks 41 to 100.
    const int keep_from = frame_n_ - fps_ + 1;
    for (int i = 0; i < n_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lum_steps_[k] = red_steps_[k] = 0;
        if (lum_step(lum_[k], luminance(r[i], g[i], b[i]))) {
            lum_marks_[k].push_back(frame_n_);
            lum_steps_[k] = lum_[k].dir;
        }
        const float sum = r[i] + g[i] + b[i];
        const bool saturated = sum > 0.0f && r[i] / sum >= SATURATED;
        if (red_step(red_[k], std::max(0.0f, r[i] - g[i] - b[i]) * RED_SCALE, saturated)) {
            red_marks_[k].push_back(frame_n_);
            red_steps_[k] = red_[k].dir;
        }
        for (std::vector<int>* m : {&lum_marks_[k], &red_marks_[k]})
            std::erase_if(*m, [keep_from](int f) { return f < keep_from; });
    }
    // Counted before judging, so a second's end time takes in this frame: the 60th at 60 fps ends
    // at 1.00 s.
    ++frame_n_;
    if (judge(lum_screen_, lum_steps_, report_.worst)) {
        // A snapshot taken only at a new worst, because the blocks' marks slide on with the
        // window.
        worst_map_.resize(lum_marks_.size());
        for (std::size_t k = 0; k < lum_marks_.size(); ++k) worst_map_[k] = static_cast<int>(lum_marks_[k].size()) / 2;
    }
    judge(red_screen_, red_steps_, report_.worst_red);
}

bool FlashMeter::judge(Screen& s, const std::vector<int>& steps, FlashSecond& worst) {
    int up = 0, down = 0;
    for (int d : steps) up += d > 0, down += d < 0;
    const double up_share = static_cast<double>(up) / n_, down_share = static_cast<double>(down) / n_;
    // The wider change of the frame goes first, so a frame that is both counts both in turn.
    const int first = up >= down ? 1 : -1;
    for (int dir : {first, -first}) {
        const double share = dir > 0 ? up_share : down_share;
        if (share >= AREA && dir != s.dir) {
            s.dir = dir;
            s.marks.push_back(frame_n_);
        }
    }
    const int keep_from = frame_n_ - fps_ + 1;
    std::erase_if(s.marks, [keep_from](int f) { return f < keep_from; });
    s.wide.push_back(std::max(up_share, down_share));
    if (static_cast<int>(s.wide.size()) > fps_) s.wide.erase(s.wide.begin());

    // Two transitions make a flash and an odd one is dropped: 7 marks are 3 flashes and pass, 8
    // are 4 and fail.
    const int flashes = static_cast<int>(s.marks.size()) / 2;
    const double area = *std::max_element(s.wide.begin(), s.wide.end());
    if (flashes > worst.flashes || (flashes == worst.flashes && area > worst.area)) {
        worst.flashes = flashes;
        worst.area = area;
        worst.at = static_cast<double>(frame_n_) / fps_;
        return true;
    }
    return false;
}
