#pragma once
#include <string>

#include "base/board_ids.h"
#include "base/calendar.h"

// The exact forms of the values that go into a request address.

// YYYY-MM-DD, a day the calendar has.
inline bool is_iso_date(const std::string& s) { return is_calendar_date(s); }
