#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/vec2.h"

// splat (slippery), honey (sticky, never slippery), peel (slippery once) or smear (used up)
enum class SlickKind : std::uint8_t { Splat, Honey, Peel, Smear };
inline constexpr EnumNames<SlickKind, 4> SLICK_KIND_NAMES{{"splat", "honey", "peel", "smear"}};
constexpr std::string_view name_of(SlickKind k) { return SLICK_KIND_NAMES(k); }

// A spill on the floor.
struct Slick {
    Vec2 p;
    float r = 0.0f;
    Color col;
    SlickKind kind = SlickKind::Splat;
    int uses = 2;  // slips left
    int salt = 0;  // 0 to 499, drawing variation
    float t = 0.0f;
};

// A burst flour bag: hides the toddler while it is up.
struct FlourCloud {
    Vec2 p;
    float t = 0.0f;
    float life = 7.0f;
    float r = 95.0f;  // full radius, reached after 0.4 s
};

// A Code Brown's cloud.
struct StinkCloud {
    Vec2 p;
    float t = 0.0f;
    float life = 3.5f;
    bool mum_hit = false;
    float r = 0.0f;  // full radius, reached after 0.7 s
    int n = 0;       // shoppers driven off so far
};

// Only drawn: the ring of a scream.
struct ScreamRing {
    Vec2 p;
    float t = 0.0f;
};
