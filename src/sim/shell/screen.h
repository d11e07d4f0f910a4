#pragma once
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// The screen the game is on. Its name goes into replays and reports.
enum class Screen : std::uint8_t {
    Title,
    Aisles,
    Intro,
    Play,
    Paused,
    Results,
    Shop,
    Settings,
    Board,
    Ghost,
    Badges,
    TripNext,
    TripEnd,
    PartySetup,
    PartyNext,
    PartyEnd,
    Moves,
    Controls,
};

inline constexpr EnumNames<Screen, 18> SCREEN_NAMES{{"title", "aisles", "intro", "play", "paused", "results",
                                                     "shop", "settings", "board", "ghost", "badges", "trip_next",
                                                     "trip_end", "party_setup", "party_next", "party_end", "moves",
                                                     "controls"}};

constexpr std::string_view name_of(Screen s) { return SCREEN_NAMES(s); }
// A screen read from outside: an unknown name is the title.
constexpr Screen screen_named(std::string_view name) { return SCREEN_NAMES.find(name).value_or(Screen::Title); }
