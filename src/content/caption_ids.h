#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// A sound that leaves a word, in the order of CAPTIONS' rows.
enum class CaptionId : std::uint8_t {
    Crash, Creak, Splat, Scream, Strain, Brown, Chomp, MumLook, MumHunt, MumSlip, Gasp, Tell, Film, Slip, Dad,
    Cashier, Scanner, Mop, Mist
};
// Its name, for traces and test failures.
inline constexpr EnumNames<CaptionId, 19> CAPTION_NAMES{{
    "crash", "creak", "splat", "scream", "strain", "brown", "chomp", "mum_look", "mum_hunt", "mum_slip", "gasp",
    "tell", "film", "slip", "dad", "cashier", "scanner", "mop", "mist"}};
static_assert(static_cast<std::size_t>(CaptionId::Mist) + 1 == CAPTION_NAMES.names.size());

constexpr std::string_view name_of(CaptionId c) { return CAPTION_NAMES(c); }
