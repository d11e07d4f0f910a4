#pragma once
#include <cstddef>

// The room a round makes before play, so that its frames need not allocate. Going past any
// of these still works; it only allocates.
inline constexpr std::size_t LINE_ROOM = 160;      // characters: more than any line in the tables or a full build
inline constexpr std::size_t ROUTE_ROOM = 5;       // a route's points: lane, cross aisle, lane, goal
inline constexpr std::size_t WALKERS_ROOM = 12;    // shoppers and staff at once: a sale's ten and a crew of two
inline constexpr std::size_t PARTICLES_ROOM = 512;
inline constexpr std::size_t SPILLS_ROOM = 128;
inline constexpr std::size_t CLOUDS_ROOM = 16;     // each of flour, stink and scream rings
inline constexpr std::size_t PRIZES_ROOM = 8;      // gift boxes lying about: cleared sections and special cans
inline constexpr std::size_t RECENT_ROOM = 256;    // chaos events inside the deniable window
inline constexpr std::size_t POWERS_ROOM = 32;     // powers granted in one round
inline constexpr std::size_t CRIMES_ROOM = 48;     // kinds of crime a witness may report
inline constexpr std::size_t PLAN_ROOM = 64;       // floating texts and kept-clear places on screen in one frame
