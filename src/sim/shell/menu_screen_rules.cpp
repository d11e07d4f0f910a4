// The pages the title's buttons lead to: back goes home, but the controls go back to the moves.
#include <string>

#include "content/aisles.h"
#include "sim/game.h"
#include "sim/shell/screen_rules.h"

namespace {
void leave_controls(Game& g) {
    g.input.binding.reset();
    g.shell.screen = Screen::Moves;
}

// The ring starts on the aisle already chosen, which the screen marks.
std::string chosen_aisle(const Game& g) { return button_id(aisle_press(g.round.aisle)); }
}  // namespace

constinit const ScreenRules AISLES_RULES{.screen = Screen::Aisles, .back = return_to_title, .ring_start = chosen_aisle};
constinit const ScreenRules SHOP_RULES{.screen = Screen::Shop, .back = return_to_title};
constinit const ScreenRules SETTINGS_RULES{.screen = Screen::Settings, .back = return_to_title};
constinit const ScreenRules BADGES_RULES{.screen = Screen::Badges, .back = return_to_title};
constinit const ScreenRules MOVES_RULES{.screen = Screen::Moves, .back = return_to_title};
constinit const ScreenRules CONTROLS_RULES{.screen = Screen::Controls, .back = leave_controls};
