// The party's screens: back goes home, and the party is over.
#include "sim/shell/screen_rules.h"

constinit const ScreenRules PARTY_SETUP_RULES{.screen = Screen::PartySetup, .back = return_to_title};
constinit const ScreenRules PARTY_NEXT_RULES{.screen = Screen::PartyNext, .back = return_to_title};
constinit const ScreenRules PARTY_END_RULES{.screen = Screen::PartyEnd, .back = return_to_title};
