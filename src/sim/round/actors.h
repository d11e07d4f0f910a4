/*
 * Plain state for the figures that share the aisle with the toddler: Mum, the mop-bot and Dad. The
 * round's update code moves them and counts their timers down, while the name tables turn a state
 * into text. Mum's state is also written and read outside her own update: stink clouds force it,
 * and the message placement checks it for her warning, looking and hunting.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/vec2.h"

// What Mum is doing; the name goes into traces.
enum class MumState : std::uint8_t { Browse, Warn, Look, Hunt, Gag, Slip };
inline constexpr EnumNames<MumState, 6> MUM_STATE_NAMES{{"browse", "warn", "look", "hunt", "gag", "slip"}};
constexpr std::string_view name_of(MumState s) { return MUM_STATE_NAMES(s); }

// What Dad is doing; the name goes into traces.
enum class DadState : std::uint8_t { Sports, Warn, Look, Sleep };
inline constexpr EnumNames<DadState, 4> DAD_STATE_NAMES{{"sports", "warn", "look", "sleep"}};
constexpr std::string_view name_of(DadState s) { return DAD_STATE_NAMES(s); }

// state, timer and route change together: a stink cloud sets Gag, gives it 4 seconds and empties
// the route.
struct Mum {
    Vec2 p{535, 1880};
    MumState state = MumState::Browse;
    float timer = 6.0f;
    Vec2 dir{0, -1};
    Vec2 base{0, -1};
    Vec2 cart{0, -1};
    std::vector<Vec2> route;
    float pause = 1.0f;
    std::string line;
    float line_t = 0.0f;
    float lt = 0.0f;
    float seen = 0.0f;
    float ph = 0.0f;
    bool angel = false;
    bool denied = false;
    bool close = false;
    float whip = 0.0f;
};

struct Mop {
    Vec2 p{535, 160};
    std::vector<Vec2> route;
    Vec2 dir{1, 0};
    float ph = 0.0f;
    float spin = 0.0f;
    float busy = 0.0f;
    std::string say;
    float say_t = 0.0f;
};

// Empty (present false) unless Dad came this round.
struct Dad {
    bool present = false;
    Vec2 p;
    Vec2 dir{-1, 0};
    DadState state = DadState::Sports;
    float timer = 0.0f;
    std::string say;
    float say_t = 0.0f;
    float cd = 0.0f;
};
