#pragma once
#include <string>

// A whole number with a comma between groups of three digits: 41200 -> "41,200".
std::string commas(long long n);

// Dollars and cents, rounded to the nearest cent first: 1287.6299 -> "$1,287.63".
std::string dollars(double amount);
