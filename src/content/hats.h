#pragma once
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// What a grown-up figure wears on or about its head; the shopper table names it.
enum class Hat : std::uint8_t { None, Cap, Headband, Curlers, Apron, Hood, Bun, Guard, Toddler, Visor };
inline constexpr EnumNames<Hat, 10> HAT_NAMES{
    {"", "cap", "headband", "curlers", "apron", "hood", "bun", "guard", "toddler", "visor"}};

constexpr std::string_view name_of(Hat h) { return HAT_NAMES(h); }
// The hat a table names: an unknown name is a bare head.
constexpr Hat hat_named(std::string_view name) { return HAT_NAMES.find(name).value_or(Hat::None); }
