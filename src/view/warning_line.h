#pragma once
#include <string_view>

#include "base/color.h"

// One line of the warnings Mum's look brings: its text, baseline across the view, size, colour.
struct WarningLine {
    std::string_view s;
    float y = 0.0f, size = 0.0f;
    Color col;
};
