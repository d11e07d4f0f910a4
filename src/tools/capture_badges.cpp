// The badges screen for a player some way in: records filled, a dozen badges earned, one tapped.
#include <string>

#include "sim/game.h"
#include "sim/shell/actions.h"

void setup_badges(Game& g) {
    g.progress.rounds_played = 23;
    g.progress.aisle_best = {{"zindle", 41200}, {"frozen", 18760}, {"produce", 9340}};
    g.progress.trip_best = 52310;
    g.progress.trips_done = 2;
    g.progress.daily_best = 23980;
    g.progress.streak = 4;
    g.progress.streak_best = 6;
    const Badge earned[] = {Badge::Nap,   Badge::Caught,  Badge::Fuss, Badge::Skrumble, Badge::Combo20,
                            Badge::Close, Badge::Gary,    Badge::Jam,  Badge::Daily,    Badge::Streak3,
                            Badge::Trip,  Badge::Granny,  Badge::Fashion};
    // The thirteen badges fall on successive days, 10 to 22, so the day has two digits throughout
    // and needs no padding.
    int day = 10;
    for (Badge b : earned) {
        g.progress.badges.earn(b, "2026-12-" + std::to_string(day));
        ++day;
    }
    // The screen is opened before the press, and Gary is among the badges earned above, so the
    // tapped badge is a won one.
    activate(g, Action::Badges);
    activate(g, badge_press(Badge::Gary));
}
