/*
 * Swaps each braced slot in a text for wording made from a single value. fill_number walks the
 * text and hands each slot's name to slot_text, which rounds the value and picks digits or words.
 */
#include "content/number_text.h"

#include <cmath>

namespace {
std::string times_word(int n) {
    switch (n) {
        case 1: return "once";
        case 2: return "twice";
        case 3: return "three times";
        default: return std::to_string(n) + " times";
    }
}

// Starts at 2; a factor of 1 falls to the default and reads "1 times over".
std::string multiple_word(int n) {
    switch (n) {
        case 2: return "double";
        case 3: return "triple";
        case 4: return "quadruple";
        default: return std::to_string(n) + " times over";
    }
}

std::string number_word(int n) {
    static const char* const WORDS[] = {"zero", "one", "two", "three", "four", "five",
                                        "six",  "seven", "eight", "nine", "ten"};
    // The range test guards the array: 11 or -1 comes out in digits.
    return n >= 0 && n <= 10 ? WORDS[n] : std::to_string(n);
}

std::string slot_text(std::string_view slot, float value) {
    const int whole = static_cast<int>(std::lround(value));
    // Works from the unrounded value, since whole would turn 0.7 into 1 and give 0 percent.
    if (slot == "pct") return std::to_string(std::lround(std::fabs(value - 1.0f) * 100.0f));
    if (slot == "n") return std::to_string(whole);
    if (slot == "word") return number_word(whole);
    if (slot == "twice") return times_word(whole);
    if (slot == "double") return multiple_word(whole);
    // An unknown slot goes back in its braces, so a misspelt name shows up in the text.
    return "{" + std::string(slot) + "}";
}
}  // namespace

std::string fill_number(std::string_view text, float value) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // With no complete slot left, the loop stops and the tail, even an unclosed brace, is
        // copied as it stands below.
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        out += slot_text(text.substr(open + 1, close - open - 1), value);
        at = close + 1;
    }
    if (at < text.size()) out.append(text.substr(at));
    return out;
}
