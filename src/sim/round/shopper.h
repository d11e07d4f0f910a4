#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/vec2.h"
#include "content/shopper_types.h"

// What a shopper or staff member is doing; the name goes into traces.
enum class ShopperState : std::uint8_t { Walk, Browse, Frozen, Slip, Film, Restock, Tattle, Leave, Flee, Gone };
inline constexpr EnumNames<ShopperState, 10> SHOPPER_STATE_NAMES{
    {"walk", "browse", "frozen", "slip", "film", "restock", "tattle", "leave", "flee", "gone"}};
constexpr std::string_view name_of(ShopperState s) { return SHOPPER_STATE_NAMES(s); }

// A walker in the store: shopper, staff member or Tyler.
struct Shopper {
    Vec2 p;
    const ShopperType* ty = &shopper_types().front();
    ShopperState state = ShopperState::Walk;
    float timer = 0.0f;  // time left in a timed state
    std::vector<Vec2> route;
    Vec2 dir{1, 0};      // facing; the axis of the view cone
    float notice = 0.0f; // how long it has watched the toddler misbehave
    int salt = 0;
    float ph = 0.0f;     // walk animation phase
    float slip_cd = 0.0f;
    float rot = 0.0f;    // body tilt; a tripped shopper falls to +-pi/2
    std::string say;
    float say_t = 0.0f;  // keeps falling below zero: time since the last line
    float life = 0.0f;   // how long it still wants to stay
    bool told = false;   // has told Mum (or filmed); never notices again
    int job = -1;        // section of a restock job, -1 for none
    float vis = 0.0f;    // Security only: vision, refreshed every step; 0 elsewhere
    float gift_cd = 2.0f;  // Grandma only
    float seek = 0.0f;     // Tyler only: time until he may re-aim at a snack
    float c0 = 0.0f;       // Teen only: chaos when filming began
    int lap_i = -1;        // Mall Walker only: corner index
    int laps = 0;
};
