// The screens' rules in one table, in the order of the Screen enum; each entry is filled in its
// screen's own file.
#include "sim/shell/screen_rules.h"

#include <iterator>

#include "sim/game.h"

namespace {
constexpr const ScreenRules* SCREEN_RULES[] = {
    &TITLE_RULES,    &AISLES_RULES,      &INTRO_RULES,      &PLAY_RULES,      &PAUSED_RULES, &RESULTS_RULES,
    &SHOP_RULES,     &SETTINGS_RULES,    &BOARD_RULES,      &GHOST_RULES,     &BADGES_RULES, &TRIP_NEXT_RULES,
    &TRIP_END_RULES, &PARTY_SETUP_RULES, &PARTY_NEXT_RULES, &PARTY_END_RULES, &MOVES_RULES,  &CONTROLS_RULES,
};
static_assert(std::size(SCREEN_RULES) == SCREEN_NAMES.names.size());
// A screen past the table's end has no back and no keys of its own: only the ring's Enter.
constexpr ScreenRules NO_RULES{.screen = static_cast<Screen>(std::size(SCREEN_RULES))};
}  // namespace

const ScreenRules& screen_rules(Screen s) {
    const auto i = static_cast<std::size_t>(s);
    return i < std::size(SCREEN_RULES) ? *SCREEN_RULES[i] : NO_RULES;
}

void rest_clocks(Game& g, float) {
    g.shell.results_age = 0.0f;
    g.input.leave_t = 0.0f;
}

void press_focused(Game& g, bool) {
    if (focused(g)) press_focus(g);
}
