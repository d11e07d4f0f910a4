#pragma once
#include <string>
#include <vector>

#include "sim/shell/button_list.h"

struct Options;

// The smallest phone the layouts are made for, in points, and the least a thumb can hit.
inline constexpr float SMALLEST_PHONE_PT_W = 360.0f, SMALLEST_PHONE_PT_H = 640.0f;
inline constexpr float MIN_TAP_PT = 44.0f;

// What is wrong with a screen's tap targets, one line each: a target narrower or shorter than
// min_units, or two overlapping each other.
std::vector<std::string> tap_faults(const std::vector<ButtonHit>& targets, float min_units);

// --tap-check: every screen the captures show, laid out at the smallest phone; prints each fault
// and a summary, returns 1 when there is one.
int run_tap_check(const Options& o);
