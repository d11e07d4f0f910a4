// Until the wardrobe opens: no outfit draws anything.
#include "crude/outfit_art.h"

namespace crude {
void outfit_back(Canvas&, std::string_view, float) {}
void outfit_front(Canvas&, std::string_view, float, bool) {}
}  // namespace crude
