// Between a trip's legs and at its end, back goes home (and the trip is left).
#include "sim/shell/screen_rules.h"

constinit const ScreenRules TRIP_NEXT_RULES{.screen = Screen::TripNext, .back = return_to_title};
constinit const ScreenRules TRIP_END_RULES{.screen = Screen::TripEnd, .back = return_to_title};
