#pragma once
#include <string>
#include <string_view>

// Fills a table text's one number slot from the row's number, so the text and the effect never drift apart:
// "{pct}" the change as a whole percentage (0.7 or 1.3 give 30), "{n}" the number itself, whole,
// "{word}" the whole number in words ("two"), "{twice}" and "{double}" a whole factor in words
// ("twice", "three times"; "double", "triple").
std::string fill_number(std::string_view text, float value);
