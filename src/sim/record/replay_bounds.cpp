/*
 * Decides whether a replay holds only values a played round could have produced. The refusal
 * method checks the start state first, then the number of frames, then each frame's time, view and
 * events, and last the summed time. It returns the reason for the first failure, or an empty
 * string when all fits. The checks change nothing in the replay; the small helpers at the top give
 * the start and the events the same rules for floats, places and sticks.
 */
#include "sim/record/replay_bounds.h"

#include <cmath>
#include <utility>

#include "base/calendar.h"
#include "content/aisles.h"
#include "content/hand_hints.h"
#include "sim/shell/screen.h"

namespace {
// A float as the game makes it: finite, and zero only ever the positive one.
bool plain_float(float v) { return std::isfinite(v) && !(v == 0.0f && std::signbit(v)); }
// Negative zero is refused even where the range spans it, and NaN and infinity never get as far as
// the comparison.
bool within(float v, float lo, float hi) { return plain_float(v) && v >= lo && v <= hi; }
bool place_fits(Vec2 p) {
    return within(p.x, -ReplayBounds::MAX_POS, ReplayBounds::MAX_POS) &&
           within(p.y, -ReplayBounds::MAX_POS, ReplayBounds::MAX_POS);
}
bool stick_fits(Vec2 p) { return within(p.x, -1.0f, 1.0f) && within(p.y, -1.0f, 1.0f); }

// The d-pad's bits of PadButton.
constexpr int DPAD_BITS = (1 << static_cast<int>(PadButton::Up)) | (1 << static_cast<int>(PadButton::Down)) |
                          (1 << static_cast<int>(PadButton::Left)) | (1 << static_cast<int>(PadButton::Right));

// What a daily's save may hold: the settings it plays by (replay_save.cpp) and the save's format.
bool daily_save_key(const std::string& section, const std::string& key) {
    // A list of what is allowed: a key not named here or in DAILY_SETTINGS makes the daily's
    // replay refused.
    if (section == "meta") return key == "version";
    if (section == "progress") return key == "rounds";
    for (const auto& [s, k] : ReplayBounds::DAILY_SETTINGS)
        if (section == s && key == k) return true;
    return false;
}

bool value_fits(const ConfigValue& v) {
    if (v.kind == ConfigValue::Kind::Real) return std::isfinite(v.d);
    // Tables can hold tables, so the check goes down through them; one infinite number deep inside
    // refuses the whole value.
    for (const auto& [k, x] : v.table)
        if (!value_fits(x)) return false;
    return true;
}

std::string start_refusal(const ReplayStart& s) {
    if (!ReplayBounds::view_fits(s.view_w, s.view_h)) return "the replay's view is no size the game has";
    if (!is_calendar_date(s.date)) return "the replay's date is no date";
    // Each name is turned into its enum value and back. One that does not come back the same, such
    // as a name replaced by a fallback, is refused.
    if (name_of(aisle_named(s.aisle)) != s.aisle || name_of(screen_named(s.screen)) != s.screen)
        return "the replay starts from an aisle or screen the game does not have";
    const bool clocks = within(s.t, 0.0f, 1.0e9f) && within(s.boil_t, 0.0f, 1.0f) && within(s.share_t, 0.0f, 60.0f) &&
                        within(s.shake, 0.0f, 1.0e4f) && within(s.btn_t, -1.0e9f, 1.0f) && s.boil >= 0;
    // A joy_idx of -1 is let through as well as the touch indexes. The d-pad mask refuses any bit
    // outside the four directions, and so also a negative number.
    const bool hands = s.joy_idx >= -1 && s.joy_idx <= ReplayBounds::MAX_TOUCH_INDEX && place_fits(s.joy_o) &&
                       place_fits(s.joy_p) && s.hands >= 0 && s.hands <= static_cast<int>(Hands::Pad) &&
                       stick_fits(s.pad_stick) && (s.pad_dpad & ~DPAD_BITS) == 0;
    if (!clocks || !hands) return "the replay's start holds a value no game has";
    for (const auto& [name, keys] : s.save.sections())
        for (const auto& [k, v] : keys) {
            if (!value_fits(v)) return "the replay's start holds a value no game has";
            if (s.daily && !daily_save_key(name, k)) return "the daily's replay holds more of the save than a daily reads";
        }
    // A missing rounds key reads as 0 and passes; a daily's start must also name no perk.
    if (s.daily && (!s.perk.empty() || s.save.get_int("progress", "rounds", 0) > ReplayBounds::EARLY_ROUNDS ||
                    s.save.get_int("progress", "rounds", 0) < 0))
        return "the daily's replay holds more of the save than a daily reads";
    return {};
}
}  // namespace

bool ReplayBounds::events_fit(const std::vector<ReplayEvent>& events) {
    // The size is tested before the loop, so an oversized list is turned away without being
    // walked.
    if (events.size() > MAX_EVENTS) return false;
    std::size_t presses = 0;
    using K = InputEvent::Kind;
    for (const ReplayEvent& e : events) {
        // Lifecycle events count towards MAX_EVENTS but not towards the presses.
        if (e.lifecycle) continue;
        const InputEvent& ev = e.input;
        switch (ev.kind) {
            case K::TouchDown:
            case K::TouchUp:
            case K::TouchMove:
                if (ev.index < 0 || ev.index > MAX_TOUCH_INDEX || !place_fits(ev.pos)) return false;
                // The comparison adds 1 for a touch down and 0 for a move or a release, so
                // dragging never uses up the press limit.
                presses += ev.kind == K::TouchDown;
                break;
            case K::PadStick:
                if (!stick_fits(ev.pos)) return false;
                break;
            // Repeats from a held key are not new presses.
            case K::KeyDown: presses += !ev.repeat; break;
            case K::PadDown: ++presses; break;
            case K::KeyUp:
            case K::PadUp: break;
        }
    }
    return presses <= MAX_PRESSES;
}

std::string ReplayBounds::refusal(const Replay& r) {
    if (std::string why = start_refusal(r.start); !why.empty()) return why;
    if (r.frames.empty() || r.frames.size() > MAX_FRAMES) return "the replay holds more frames than a round can";
    // Summed in double, because adding many small frame times in float would pile up rounding
    // error against the limit.
    double time = 0.0;
    for (const ReplayFrame& f : r.frames) {
        if (!dt_fits(f.dt)) return "the replay holds a frame time no display gives";
        if (!view_fits(f.view_w, f.view_h)) return "the replay's view is no size the game has";
        if (!events_fit(f.events)) return "the replay holds more in one frame than hands can do";
        time += f.dt;
    }
    if (time > MAX_TIME_S) return "the replay lasts longer than a round can";
    return {};
}
