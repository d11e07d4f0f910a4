// The bot turns the leaderboard on the way a person would: MOVES, SETTINGS, the board's row,
// TURN IT ON; then back out to the title.
#include "tools/autopilot.h"
#include "sim/game.h"

bool Autopilot::online_step() {
    if (!online) return false;
    const Screen s = g_.shell.screen;
    if (!g_.settings.online_on) {
        if (s == Screen::Title) tap("moves");
        else if (s == Screen::Moves) tap("settings");
        else if (s == Screen::Settings) tap("online");
        else if (s == Screen::Board) tap("lb_on");
        else return false;
        return true;
    }
    // On: back out of the board and the settings, then play as usual.
    if (s == Screen::Board && g_.online.lb_back == Screen::Settings) {
        tap("board_back");
        return true;
    }
    if (s == Screen::Settings) {
        tap("back");
        online = false;
        return true;
    }
    return false;
}
