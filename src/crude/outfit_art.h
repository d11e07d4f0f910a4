#pragma once
// Outfits worn by the toddler, in two layers around the figure: behind it and over it.
#include <string_view>

class Canvas;

namespace crude {
void outfit_back(Canvas& cv, std::string_view id, float walk);
void outfit_front(Canvas& cv, std::string_view id, float walk, bool scream);
}  // namespace crude
