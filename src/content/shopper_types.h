#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/color.h"

// Hearing radius: a shopper this close notices whatever way it faces.
constexpr float HEAR = 120.0f;

// A kind of walker, in spawn-table order; the table's names are its names.
enum class ShopperKind : std::uint8_t { OldBert, GymBro, CouponLady, Gary, Teen, Grandma, Security, Tyler, MallWalker };

// One kind of walker in the store. Behaviour switches on the kind.
struct ShopperType {
    ShopperKind kind;
    std::string_view name;
    Color col;
    float speed;    // units per second
    float vision;   // length of the view cone
    float tattle;   // suspicion a telling adds; 0 never notices or tells
    std::string_view hat;
    float w;        // spawn weight
    std::vector<std::string_view> chat;  // idle remarks
    std::vector<std::string_view> tell;  // said to Mum when telling
    std::vector<std::string_view> slip;  // cried when tripped
};

// In spawn-table order.
const std::vector<ShopperType>& shopper_types();
const ShopperType& shopper_type(ShopperKind k);
std::string_view name_of(ShopperKind k);
// The row with that name, or the first row.
const ShopperType& shopper_type(std::string_view name);
