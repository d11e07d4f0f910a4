/*
 * Walks the header text line by line and lets the first Retry-After line decide: its seconds, or
 * -1 if the value is anything but plain digits.
 */
#include <algorithm>
#include <cctype>

#include "ports/net.h"

int retry_after_of(std::string_view headers) {
    constexpr std::string_view NAME = "retry-after:";
    for (size_t at = 0; at < headers.size();) {
        size_t end = headers.find('\n', at);
        std::string_view line = headers.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Moved on before the line is tested, so the continue below cannot meet the same line
        // again.
        at = end == std::string_view::npos ? headers.size() : end + 1;
        if (line.size() < NAME.size() ||
            !std::equal(NAME.begin(), NAME.end(), line.begin(), [](char a, char b) {
                // NAME is lower case already, so folding the header's side is enough.
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            continue;
        line.remove_prefix(NAME.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        // Delta-seconds only; a date would need the clock to be right, and the back-off does as well.
        if (line.empty() || line.size() > 9 || line.find_first_not_of("0123456789") != std::string_view::npos)
            return -1;
        // At most nine digits get here, and 999999999 fits a 32-bit int.
        int v = 0;
        for (char c : line) v = v * 10 + (c - '0');
        return v;
    }
    return -1;
}
