#pragma once
// Outfits worn by the toddler, in two layers around the figure: behind it and over it.
// No outfit draws nothing.
#include <optional>

#include "content/outfits.h"

class Canvas;

namespace crude {
void outfit_back(Canvas& cv, std::optional<Outfit> outfit, float walk);
void outfit_front(Canvas& cv, std::optional<Outfit> outfit, float walk, bool scream);
}  // namespace crude
