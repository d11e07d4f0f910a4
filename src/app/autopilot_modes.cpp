// The bot in the daily and party modes: it starts their rounds from the title and goes
// through the party's screens the way the people holding the phone would.
#include "app/autopilot.h"
#include "main/game.h"

bool Autopilot::mode_step() {
    const std::string& s = g_.screen;
    if (s == "title") {
        if (mode == "free" || rounds_left <= 0) return false;
        tap(mode == "daily" ? "daily" : "party");
        return true;
    }
    return false;
}
