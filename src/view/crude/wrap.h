#pragma once
// Breaking menu text into lines, so a card can tell how many lines its name takes.
#include <string>
#include <vector>

class Canvas;

namespace crude {
// s broken at spaces into lines no wider than width at that size; a single word wider
// than width gets a line of its own.
std::vector<std::string> wrap(Canvas& cv, const std::string& s, float width, float size);
}  // namespace crude
