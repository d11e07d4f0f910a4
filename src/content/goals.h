#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_names.h"
#include "content/item_kinds.h"

// What happens in a round that a goal can count. Knock, Eat, Splat and Bowl may also name
// the item kind they happened to (a knocked bag of peas is Knock and ItemKind::Peas).
enum class GoalEvent : std::uint8_t {
    Angel, Topple, Deniable, Eat, Grandma, Flour, SlipGary, Freeze3, BrownMum, Brown4, Bowl,
    Snitch, Pyramid, Melons, Sugar2, SlipMum, Splat, Combo30, Close, NoWitness, Viral, Skate,
    FreezerHide, MelonBoss, Mist, Belt, Scan, Cashier, Knock
};

inline constexpr EnumNames<GoalEvent, 29> GOAL_EVENT_NAMES{{
    "angel", "topple", "deniable", "eat", "grandma", "flour", "slip_gary", "freeze3", "brown_mum",
    "brown4", "bowl", "snitch", "pyramid", "melons", "sugar2", "slip_mum", "splat", "combo30",
    "close", "nowit", "viral", "skate", "freezer_hide", "melon_boss", "mist", "belt", "scan",
    "cashier", "k"}};

inline constexpr std::string_view name_of(GoalEvent e) { return GOAL_EVENT_NAMES(e); }

// A goal a round can hand out. `ev` (of `kind`, when it has one) is the event that
// advances it; an empty `aisle` means it is offered everywhere.
struct GoalDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    GoalEvent ev = GoalEvent::Angel;
    std::optional<ItemKind> kind;
    int need = 1;
    std::string_view aisle;
};

extern const std::array<GoalDef, 44> GOALS;

// The row with that id, or the first row.
const GoalDef& goal_row(std::string_view id);
