/*
 * Samples the software screen after each frame, averages it into blocks of linear light and hands
 * them to the flash meter. Whenever the meter's worst second changes, the name of the screen then
 * showing is kept beside it, for general and red flashes apart. The result of after_frame ends the
 * run at the time limit, and report puts both worst seconds into one JSON line.
 */
#include "tools/flash_watch.h"

#include <algorithm>
#include <cstdio>

#include "sim/game.h"
#include "platform/headless/soft_screen.h"

// Whole blocks only: 100 px across gives 6 blocks and leaves the last 4 px unmeasured. The meter
// and the buffers are sized from bx_ and by_, which must therefore stay declared before them.
FlashWatch::FlashWatch(Game& g, SoftScreen& screen, int fps, double seconds)
    : g_(g), screen_(screen), fps_(fps), bx_(screen.width() / BLOCK), by_(screen.height() / BLOCK), seconds_(seconds),
      meter_(bx_, by_, fps), r_(static_cast<std::size_t>(bx_ * by_)), gr_(r_.size()), b_(r_.size()) {}

bool FlashWatch::after_frame(const FrameTimes&) {
    // Every other pixel both ways makes 8 x 8 = 64 samples a block.
    constexpr float per = 1.0f / ((BLOCK / 2) * (BLOCK / 2));
    for (int j = 0; j < by_; ++j)
        for (int i = 0; i < bx_; ++i) {
            float r = 0, g = 0, b = 0;
            for (int y = j * BLOCK; y < (j + 1) * BLOCK; y += 2)
                for (int x = i * BLOCK; x < (i + 1) * BLOCK; x += 2) {
                    const uint32_t p = screen_.pixel(x, y);
                    // Made linear before summing, as a mean of sRGB bytes is not the mean light.
                    // The cast keeps only the low byte of the shifted pixel.
                    r += linear_of(static_cast<uint8_t>(p >> 16));
                    g += linear_of(static_cast<uint8_t>(p >> 8));
                    b += linear_of(static_cast<uint8_t>(p));
                }
            const auto k = static_cast<std::size_t>(j * bx_ + i);
            r_[k] = r * per;
            gr_[k] = g * per;
            b_[k] = b * per;
        }
    meter_.frame(r_.data(), gr_.data(), b_.data());
    const FlashReport& rep = meter_.report();
    if (rep.worst.flashes != worst_seen_ || rep.worst.area != worst_area_) {
        worst_seen_ = rep.worst.flashes;
        worst_area_ = rep.worst.area;
        worst_screen_ = name_of(g_.shell.screen);
    }
    if (rep.worst_red.flashes != worst_red_seen_ || rep.worst_red.area != worst_red_area_) {
        worst_red_seen_ = rep.worst_red.flashes;
        worst_red_area_ = rep.worst_red.area;
        worst_red_screen_ = name_of(g_.shell.screen);
    }
    // The half rounds to the nearest frame: 2.5 s at 30 fps ends after 75. A limit of 0 or less
    // sets no end.
    return seconds_ <= 0.0 || meter_.frames() < static_cast<int>(seconds_ * fps_ + 0.5);
}

std::string FlashWatch::report() const {
    // Where the blocks over the limit lie in the worst second, in pixels.
    int x0 = bx_, y0 = by_, x1 = -1, y1 = -1;
    const std::vector<int>& map = meter_.worst_map();
    for (int j = 0; j < by_ && !map.empty(); ++j)
        for (int i = 0; i < bx_; ++i)
            if (map[static_cast<std::size_t>(j * bx_ + i)] > FlashMeter::MAX_FLASHES) {
                x0 = std::min(x0, i), y0 = std::min(y0, j), x1 = std::max(x1, i), y1 = std::max(y1, j);
            }
    char where[96] = "null";
    if (x1 >= 0)
        std::snprintf(where, sizeof where, "[%d,%d,%d,%d]", x0 * BLOCK, y0 * BLOCK, (x1 - x0 + 1) * BLOCK,
                      (y1 - y0 + 1) * BLOCK);
    const FlashReport& rep = meter_.report();
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "{\"event\":\"flash\",\"pass\":%s,\"frames\":%d,\"limit\":%d,\"area_limit\":%.2f,"
                  "\"worst\":{\"at\":%.2f,\"flashes\":%d,\"area\":%.4f,\"where\":%s,\"screen\":\"%s\"},"
                  "\"worst_red\":{\"at\":%.2f,\"flashes\":%d,\"area\":%.4f,\"screen\":\"%s\"}}",
                  rep.pass() ? "true" : "false", meter_.frames(), FlashMeter::MAX_FLASHES, FlashMeter::AREA,
                  rep.worst.at, rep.worst.flashes, rep.worst.area, where, worst_screen_.c_str(), rep.worst_red.at,
                  rep.worst_red.flashes, rep.worst_red.area, worst_red_screen_.c_str());
    return buf;
}
