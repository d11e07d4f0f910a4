#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_names.h"

// Every sound of the game, in the order the synthesizer builds them (its noise draws follow it).
enum class Sound : std::uint8_t {
    Bonk, Crash, Chomp, Scream, Fart, Splat, Slip, Warn, Tattle, Caught, Checkout, Combo, Sugar, Blip,
    Chime, Creak, Star, Clang, Crack, Thoomp, Boing, Rattle, Crinkle, Squelch, Glug, Fwump, Viral, Stomp,
    Stamp
};
inline constexpr std::size_t SOUND_COUNT = 29;
// A sound's name is what the audio backends, the dumped files and the captions go by.
inline constexpr EnumNames<Sound, SOUND_COUNT> SOUND_NAMES{{
    "bonk", "crash", "chomp", "scream", "fart", "splat", "slip", "warn", "tattle", "caught", "checkout",
    "combo", "sugar", "blip", "chime", "creak", "star", "clang", "crack", "thoomp", "boing", "rattle",
    "crinkle", "squelch", "glug", "fwump", "viral", "stomp", "stamp"}};
static_assert(static_cast<std::size_t>(Sound::Stamp) + 1 == SOUND_COUNT);

constexpr std::string_view name_of(Sound s) { return SOUND_NAMES(s); }
// The sound of a name, nothing for a name no sound has.
constexpr std::optional<Sound> sound_named(std::string_view name) { return SOUND_NAMES.find(name); }
