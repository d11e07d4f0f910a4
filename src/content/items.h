#pragma once
#include <string_view>
#include <vector>

#include "base/color.h"

struct ItemDef {
    std::string_view kind;
    Color col;
    int pts;
    int edible;       // belly fill when eaten; 0 is not edible
    bool splat;       // breaks on landing
    Color splat_col;
    float splat_r;
    float fric;       // rolling friction per second
    float bounce;     // kept fraction of vertical speed on a hard landing
    bool own_bounce;  // only kinds with their own bounce get the sideways kick
    std::string_view land_snd;
};

// In atlas-row order.
const std::vector<ItemDef>& items_table();
// The row of that kind, or the first row.
const ItemDef& item_def(std::string_view kind);
// Row index of a kind, -1 when unknown.
int item_index(std::string_view kind);
