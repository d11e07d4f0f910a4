#pragma once
// What a button does. A button's id, the text the autopilot, captures and the focus ring find it
// by, is its action's name here; the last few take an argument after theirs (Press).

#include <cstdint>

#include "base/enum_names.h"

enum class Action : std::uint8_t {
    Play, Daily, Badges, BadgePrev, BadgeNext, Party, Party2, Party3, Party4, PartyGo, PartyNext, PartyEnd,
    PartyAgain, Trip, NextLeg, TripQuit, Again, Shop, ShopPrev, ShopNext, Share, Go, Board, LbOn, LbOff, Reroll,
    LbDelete, BoardBack, GhostStop, Update, Settings, AssistOffer, Moves, Back, Controls, ControlsBack,
    ControlsReset, Home, Quit, Reset, Scream, Brown, Pause, Resume,
    // With an argument: a shop card, a shop tab, a boost card, a control to rebind, a board row
    // to watch, a badge, an aisle card, a setting's row. Their names are the id's first part.
    Item, Tab, Boost, Bind, Watch, Badge, Aisle, Setting
};
inline constexpr EnumNames<Action, 52> ACTION_NAMES{{
    "play", "daily", "badges", "badge_prev", "badge_next", "party", "party_2", "party_3", "party_4", "party_go",
    "party_next", "party_end", "party_again", "trip", "next_leg", "trip_quit", "again", "shop", "shop_prev",
    "shop_next", "share", "go", "board", "lb_on", "lb_off", "reroll", "lb_delete", "board_back", "ghost_stop",
    "update", "settings", "assist_offer", "moves", "back", "controls", "controls_back", "controls_reset", "home",
    "quit", "reset", "scream", "brown", "pause", "resume",
    "item:", "tab_", "boost:", "bind:", "watch:", "badge:", "aisle:", ""}};

constexpr std::string_view name_of(Action a) { return ACTION_NAMES(a); }
// Whether the action's id carries an argument after its name.
constexpr bool takes_arg(Action a) { return a >= Action::Item; }
