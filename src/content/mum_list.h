#pragma once
#include <string>
#include <vector>

// Mum's shopping list, in the order she gets things, and what she says as she
// ticks each one off (same order).
extern const std::vector<std::string> MUM_LIST;
extern const std::vector<std::string> MUM_GOT;
