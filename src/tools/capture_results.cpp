// Captures of the round's cards and of the results and settings screens.
#include "tools/autopilot.h"
#include "tools/capture.h"
#include "content/twists.h"
#include "sim/game.h"
#include "sim/shell/actions.h"
#include "view/draw.h"

namespace {
// A round is 150 s plus the end stamp; past this many frames the bot is stuck on a menu.
constexpr int ROUND_FRAMES = 60 * 400;
}

// Plays one round under the autopilot, as a player past the tutorial would; --seed decides how it goes.
void setup_results(Game& g) {
    g.progress.rounds_played = 3;
    g.progress.stars_ever = 4;
    g.progress.best = 9000;
    Autopilot bot(g, g.shell.seed);
    bot.undrawn = true;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < ROUND_FRAMES && g.shell.screen != Screen::Results; ++i) {
        g.frame(dt);
        bot.step(dt);
    }
}

// That round's share card, dressed as a scored daily with a twist so every line of it shows.
void setup_share_card(Game& g) {
    setup_results(g);
    g.modes.result.daily.present = true;
    g.modes.result.daily.scored = true;
    g.modes.result.daily.date = "2026-12-30";
    g.modes.result.twist = std::string(TWISTS[0].id);
}

void capture_share_card(Game& g, Canvas& cv) { draw_share_card(g, cv); }

void setup_settings(Game& g) {
    activate(g, Action::Settings);
    g.settings.big_text = true;
    g.settings.cb_on = true;
}

// A free round's intro card, for a player a few rounds in.
void setup_intro(Game& g) {
    g.progress.rounds_played = 3;
    g.progress.stars_ever = 4;
    activate(g, Action::Play);
    activate(g, aisle_press(Aisle::Zindle));
}

// A round paused a few seconds in.
void setup_paused(Game& g) {
    setup_intro(g);
    activate(g, Action::Go);
    for (int i = 0; i < 300; ++i) g.frame(1.0f / 60.0f);
    activate(g, Action::Pause);
}
