#pragma once
// One button's press: its action and, for the actions that take one, the argument.

#include <optional>
#include <string>
#include <string_view>

#include "content/aisles.h"
#include "content/badges.h"
#include "content/controls.h"
#include "content/outfits.h"
#include "content/powers.h"
#include "sim/progress/shop_tab.h"
#include "sim/shell/action.h"

struct SettingDef;

struct Press {
    Action action = Action::Back;
    // Item: the row in OUTFITS then PERKS; Tab, Boost, Bind, Badge, Aisle: the enum's value;
    // Watch: the board's row; Setting: the row in SETTINGS.
    int arg = 0;

    constexpr Press() = default;
    constexpr Press(Action a) : action(a) {}  // NOLINT: a plain action is a press
    constexpr Press(Action a, int n) : action(a), arg(n) {}
    friend constexpr bool operator==(Press, Press) = default;
};

Press item_press(const ShopItem& row);
constexpr Press tab_press(ShopTab t) { return {Action::Tab, static_cast<int>(t)}; }
constexpr Press boost_press(Boost b) { return {Action::Boost, static_cast<int>(b)}; }
constexpr Press bind_press(Control c) { return {Action::Bind, static_cast<int>(c)}; }
constexpr Press watch_press(int row) { return {Action::Watch, row}; }
constexpr Press badge_press(Badge b) { return {Action::Badge, static_cast<int>(b)}; }
constexpr Press aisle_press(Aisle a) { return {Action::Aisle, static_cast<int>(a)}; }
Press setting_press(const SettingDef& s);
// Party2, Party3 or Party4.
constexpr Press party_press(int players) { return static_cast<Action>(static_cast<int>(Action::Party2) + players - 2); }

// The row of an Item press.
const ShopItem& item_of(Press p);
const SettingDef& setting_of(Press p);

// The button's id: "play", "item:bib", "tab_perks", "boost:lava", "watch:3", "sound".
void write_button_id(std::string& out, Press p);
std::string button_id(Press p);
// The press of a button id from outside the game (the autopilot, a capture, a test); nothing for
// an id no button has.
std::optional<Press> press_named(std::string_view id);
