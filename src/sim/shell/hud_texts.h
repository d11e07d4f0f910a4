#pragma once
#include <cstddef>
#include <string>

// The strings the HUD, the hints and the boost offer write their texts into as they draw:
// kept with the game and given their room before a round, so drawing allocates nothing.
struct HudTexts {
    std::string star_line, suspicion, list_now, goal, power, boost, pa_typed, wrap_line, wrap_trial, hint;
    std::string pick_title, pick_name, pick_desc, pick_build, pick_key;

    void reserve(std::size_t n) {
        for (std::string* s : {&star_line, &suspicion, &list_now, &goal, &power, &boost, &pa_typed, &wrap_line,
                               &wrap_trial, &hint, &pick_title, &pick_name, &pick_desc, &pick_build, &pick_key})
            s->reserve(n);
    }
};
