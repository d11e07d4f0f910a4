#pragma once
#include <string>
#include <vector>

// What the mop-bot says.
extern const std::vector<std::string> MOP_MESS;   // it has just mopped up a spill
extern const std::vector<std::string> MOP_HELLO;  // the toddler comes close
