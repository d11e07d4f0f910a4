#pragma once
#include <string>

// A whole number with a comma between groups of three digits: 41200 -> "41,200".
std::string commas(long long n);
