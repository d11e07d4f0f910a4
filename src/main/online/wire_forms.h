#pragma once
#include <string>

#include "base/calendar.h"

// The exact forms of the values that go into a request address.

// YYYY-MM-DD, a day the calendar has.
inline bool is_iso_date(const std::string& s) { return is_calendar_date(s); }

// 16 lower-case hexadecimal digits.
inline bool is_player_id(const std::string& s) {
    if (s.size() != 16) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
