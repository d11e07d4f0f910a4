/*
 * Compares each polled pad state with the one before and appends the button changes first, then a
 * stick change, so an unchanged pad yields no events.
 */
#include "platform/core/pad_reader.h"

#include <algorithm>

namespace {
// A resting stick reads up to about a fifth either way.
constexpr float DEAD_ZONE = 0.24f;
}  // namespace

Vec2 PadReader::stick_of(float x, float y) {
    const Vec2 v{std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
    const float len = v.length();
    if (len <= DEAD_ZONE) return {};
    // A push of 0.62 straight right gives 0.38 / 0.76 = 0.5, and the result keeps its direction at
    // that length. The cap matters on diagonals, where the clamped vector can be about 1.41 long.
    const float k = std::min(1.0f, (len - DEAD_ZONE) / (1.0f - DEAD_ZONE));
    return v * (k / len);
}

void PadReader::read(const Read& now, std::vector<InputEvent>& out) {
    for (std::size_t i = 0; i < BUTTONS; ++i) {
        if (now.down[i] == last_.down[i]) continue;
        InputEvent ev;
        ev.kind = now.down[i] ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp;
        ev.pad = static_cast<PadButton>(i);
        out.push_back(ev);
    }
    const Vec2 stick = stick_of(now.x, now.y);
    if (!(stick == last_stick_)) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::PadStick;
        ev.pos = stick;
        out.push_back(ev);
        last_stick_ = stick;
    }
    last_ = now;
}
