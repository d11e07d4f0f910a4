// The bot turns the leaderboard on the way a person would: settings, the board's row, TURN IT ON.
#include "app/autopilot.h"
#include "main/game.h"

bool Autopilot::online_step() {
    if (!online) return false;
    const std::string& s = g_.screen;
    if (!g_.online_on) {
        if (s == "title") tap("settings");
        else if (s == "settings") tap("online");
        else if (s == "board") tap("lb_on");
        else return false;
        return true;
    }
    // On: back out of the board and the settings, then play as usual.
    if (s == "board" && g_.lb_back == "settings") {
        tap("board_back");
        return true;
    }
    if (s == "settings") {
        tap("back");
        online = false;
        return true;
    }
    return false;
}
