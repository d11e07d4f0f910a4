#include "base/commas.h"

#include <algorithm>
#include <cmath>

std::string commas(long long n) {
    // Work on the magnitude as unsigned so the most negative value is safe too.
    unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string digits = std::to_string(m);
    std::string out;
    std::size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return n < 0 ? "-" + out : out;
}

std::string dollars(double amount) {
    // Far past any store's stock, but a huge sum must never overflow the cast.
    const double capped = std::clamp(amount, -1.0e15, 1.0e15);
    const long long cents = std::llround(capped * 100.0);
    const long long mag = cents < 0 ? -cents : cents;
    const long long c = mag % 100;
    return std::string(cents < 0 ? "-$" : "$") + commas(mag / 100) + "." + (c < 10 ? "0" : "") + std::to_string(c);
}
