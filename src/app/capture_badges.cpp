// The badges screen for a player some way in: records filled, a dozen badges earned, one tapped.
#include <string>

#include "main/game.h"

void setup_badges(Game& g) {
    g.rounds_played = 23;
    g.aisle_best = {{"zindle", 41200}, {"frozen", 18760}, {"produce", 9340}};
    g.trip_best = 52310;
    g.trips_done = 2;
    g.daily_best = 23980;
    g.streak = 4;
    g.streak_best = 6;
    const char* const earned[] = {"nap", "caught", "fuss", "skrumble", "combo20", "close", "gary",
                                  "jam", "daily", "streak3", "trip", "granny", "fashion"};
    int day = 10;
    for (const char* id : earned) {
        g.badges[id] = "2026-12-" + std::to_string(day);
        ++day;
    }
    g.activate("badges");
    g.activate("badge:gary");
}
