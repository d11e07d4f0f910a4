#pragma once
#include <string>
#include <vector>

// Store announcements.
extern const std::vector<std::string> PA_IDLE;   // the idle timer runs out
