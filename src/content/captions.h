#pragma once
// Sound captions: the comic word drawn where a sound that matters comes from, for players
// who play without sound. One row per sound; the word shown cycles through the row's words.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/caption_ids.h"

// What a sound is, which decides its word's colour.
enum class SoundKind { Smash, Mess, Toddler, Mum, Grownup, Machine, Stink };

struct CaptionDef {
    CaptionId id;
    std::vector<std::string> words;  // short enough to stay in a string's own room
    SoundKind kind;
    float loud;  // 0 (a mutter) to 1 (the whole shop hears it): the word's size
    float life;  // seconds the sound matters
};

// One row per CaptionId, in its order.
extern const std::array<CaptionDef, CAPTION_NAMES.names.size()> CAPTIONS;
const CaptionDef& caption_def(CaptionId id);
Color caption_colour(SoundKind kind);
// The word's size in view units for a loudness.
float caption_size(float loud);
// Most words on screen at once; a new one takes the place of the oldest.
inline constexpr int CAPTIONS_MAX = 24;
