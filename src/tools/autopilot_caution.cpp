#include "tools/autopilot.h"

#include "sim/game.h"

namespace {
// A person notices the look-up after this long...
constexpr double REACT_MIN = 0.15;
constexpr double REACT_MAX = 0.6;
// ...and sometimes is too busy wrecking things to notice at all.
constexpr double MISS_CHANCE = 0.25;
}  // namespace

Vec2 Autopilot::caution(Vec2 wish, float dt) {
    const MumState state = g_.mum.state;
    if (state == MumState::Warn && mum_seen_ != MumState::Warn) {
        look_t_ = 0.0f;
        react_ = static_cast<float>(rng_.range(REACT_MIN, REACT_MAX));
        miss_ = rng_.real() < MISS_CHANCE;
    }
    mum_seen_ = state;
    look_t_ += dt;

    if (state == MumState::Warn || state == MumState::Look) {
        if (miss_ || look_t_ < react_) return wish;
        // The belt would carry a frozen toddler on in plain sight: hop off it first.
        if (Vec2 hop; off_belt(hop)) return hop;
        return {};
    }
    if (state == MumState::Hunt) {
        if (Vec2 hide; hide_in_freezer(hide)) return hide;
        // Get away from her, along the lane, to break her line of sight.
        Vec2 away = g_.toddler.pp - g_.mum.p;
        if (away.length() < 1.0f) return wish;
        return (Vec2{0, away.y >= 0 ? 1.0f : -1.0f} + away.unit() * 0.3f).unit();
    }
    return wish;
}
