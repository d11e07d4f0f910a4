#pragma once
#include <string>
#include <vector>

// What the later aisles' hazards have to say.
extern const std::vector<std::string> FREEZER_HIDE;  // hiding at a wall freezer while Mum hunts
extern const std::vector<std::string> MISTER;        // a spray washes spills away
extern const std::vector<std::string> CASHIER;       // the cashier spots mischief and calls Mum
