// The daily leaderboard, switched on, with a made-up day's rows and the player's own row under them.
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/shell/shell.h"

void setup_board(Game& g) {
    g.progress.rounds_played = 9;
    g.settings.online_on = true;
    g.online.lb_player = "5eed5eed5eed5eed";
    g.online.lb_code = "3-7-42";
    g.online.lb_back = Screen::Title;
    g.online.lb_view_date = today(g);
    g.progress.daily_date = g.online.lb_view_date;
    g.progress.daily_score = 12480;
    show_screen(g.shell, Screen::Board);
    const char* names[] = {"Sneaky Biscuit 7",  "Cranky Wombat 88", "Giggly Noodle 3",   "Soggy Pickle 51",
                           "Bouncy Raisin 19",  "Sparkly Crayon 2", "Noisy Meatball 64", "Fuzzy Dumpling 40",
                           "Sleepy Banana 11",  "Wiggly Gremlin 77"};
    int score = 48210;
    for (int i = 0; i < 10; ++i) {
        g.online.lb_rows.push_back(LbRow{i + 1, names[i], score, false});
        score -= 2300 + 370 * i;
    }
    g.online.lb_rows.push_back(LbRow{37, "Wobbly Sprout 42", g.progress.daily_score, true});
    g.online.lb_total = 212;
    g.online.lb_status = "212 players today";
}

// Off, right after a deletion: the opt-in text with the pink status under it.
void setup_board_off(Game& g) {
    g.progress.rounds_played = 9;
    g.online.lb_back = Screen::Settings;
    g.online.lb_view_date = today(g);
    show_screen(g.shell, Screen::Board);
    g.online.lb_status = "Deleted. The leaderboard is off, and this phone has forgotten its old ID.";
}
