#pragma once
#include <array>
#include <string_view>

// A goal a round can hand out. `ev` is the event that advances it; an empty
// `aisle` means it is offered everywhere.
struct GoalDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    std::string_view ev;
    int need = 1;
    std::string_view aisle;
};

extern const std::array<GoalDef, 44> GOALS;

// The row with that id, or the first row.
const GoalDef& goal_row(std::string_view id);
