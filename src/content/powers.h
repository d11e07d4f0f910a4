#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/color.h"

// A power-up, in the order of POWERS, whose ids are its names.
enum class Power : std::uint8_t { Zoomies, Wrecking, Pacifier, Magnet, Sonic, Juice };

// A power-up from a prize: runs for t seconds.
struct PowerDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    float t = 0.0f;
    Color col;
};

// A round-long boost taken from a combo offer.
struct BoostDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

// A boost, in the order of BOOSTS, whose ids are its names.
enum class Boost : std::uint8_t { Butter, Banana, Domino, Keeper, Angel, Lava, Tornado, Lucky };

// Two boosts that together pay a bonus whenever they meet.
struct SynergyDef {
    Boost a;
    Boost b;
    std::string_view name;
    std::string_view line;
};

// What the boosts change; their texts in BOOSTS are made from these.
inline constexpr float BUTTER_CHARGE = 0.7f;  // Butterfingers: a topple's charge time
inline constexpr float KEEPER_WINDOW = 1.5f;  // Combo Keeper: how long the combo lasts
inline constexpr float ANGEL_PAY = 2.0f;      // Angel Face: what a Deniable! pays
inline constexpr int SPLAT_TRIPS = 2;         // people a splat trips before it is used up
inline constexpr int LAVA_TRIPS = 3;          // The Floor Is Lava-ish: the same with the boost

extern const std::array<PowerDef, 6> POWERS;
extern const std::array<BoostDef, 8> BOOSTS;
// The offer's subtitle, chosen by the combo modulo 4.
extern const std::array<std::string_view, 4> PICK_TITLES;
extern const std::array<SynergyDef, 5> SYNERGIES;
// Whether a synergy of SYNERGIES has that name.
bool is_synergy(std::string_view name);

// Prizes on the floor.
inline constexpr float PRIZE_CD = 14.0f;     // after a cleared section drops one
inline constexpr float LUCKY_CD = 0.6f;      // the cooldown's factor with Lucky Dip
inline constexpr int PRIZE_MAX = 2;          // a cleared section drops nothing while this many lie about
inline constexpr float PRIZE_OUT = 60.0f;    // how far out from the shelf face a prize lands
inline constexpr float PRIZE_R = 16.0f;
inline constexpr float PRIZE_REACH = 40.0f;  // walking this close takes it
inline constexpr float PRIZE_LIFE = 16.0f;

// Shopping Magnet.
inline constexpr float MAGNET_TARGET_R = 420.0f;
inline constexpr float MAGNET_R = 200.0f;    // loose items this close get pulled
inline constexpr float MAGNET_SPEED = 340.0f;
inline constexpr float MAGNET_EASE = 4.0f;
inline constexpr float MAGNET_ORBIT = 60.0f;

// Domino Theory: a topple's neighbours follow this much later.
inline constexpr float DOMINO_DELAY = 0.45f;

// Tiny Tornado.
inline constexpr float SPIN_SPEED = 150.0f;  // run faster than this...
inline constexpr float SPIN_RUN = 2.0f;      // ...for this long and you spin
inline constexpr float SPIN_LEN = 1.4f;
inline constexpr float SPIN_CD = 3.0f;
inline constexpr float SPIN_R = 90.0f;
inline constexpr float SPIN_RATE = 8.0f;     // knock chance per second for each item in reach
inline constexpr float SPIN_PUSH = 200.0f;

inline constexpr float SYNERGY_CHAOS = 750.0f;
inline constexpr int SYNERGY_STICKERS = 50;  // on the first discovery only

// The row with that id, or an empty record.
const PowerDef& power_row(Power p);
std::string_view name_of(Power p);
const BoostDef& boost_row(Boost b);
std::string_view name_of(Boost b);
// The boost of a name read from outside (a card's button id); nothing for an unknown one.
std::optional<Boost> boost_named(std::string_view name);
