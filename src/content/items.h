#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/item_kinds.h"
#include "content/sounds.h"

struct ItemDef {
    ItemKind kind;
    Color col;
    int pts;
    int edible;       // belly fill when eaten; 0 is not edible
    bool splat;       // breaks on landing
    Color splat_col;
    float splat_r;
    float fric;       // rolling friction per second
    float bounce;     // kept fraction of vertical speed on a hard landing
    bool own_bounce;  // only kinds with their own bounce get the sideways kick
    Sound land_snd;
};

// In atlas-row order.
const std::vector<ItemDef>& items_table();
// The row of that kind; the first row for a value past the table.
const ItemDef& item_def(ItemKind kind);
// Row of a kind in items_table(), which is its atlas row.
constexpr int item_index(ItemKind kind) { return static_cast<int>(kind); }

// How loose items fly and land.
inline constexpr float GRAVITY = 1100.0f;
inline constexpr float HARD_LANDING = 90.0f;   // falling faster than this is a hard landing
inline constexpr float AIR_FRICTION = 0.3f;    // per second, while in the air
inline constexpr float DEBRIS_LIFE = 24.0f;    // seconds an item lies loose before it is gone
inline constexpr float BOWL_SPEED = 150.0f;    // faster than this, a loose item knocks people over
inline constexpr float WORLD_MARGIN = 8.0f;
inline constexpr std::size_t PURGE_DEAD = 150; // more dead items than this are purged at once
inline constexpr float FLOUR_LIFE = 7.0f;
inline constexpr float FLOUR_R = 95.0f;
inline constexpr float FLOUR_GROW = 0.4f;      // seconds a flour cloud takes to reach full size
inline constexpr float STINK_GROW = 0.7f;
inline constexpr float RING_LIFE = 0.6f;
