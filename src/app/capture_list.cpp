// Every named capture. Add a row here for a new one.
#include "app/capture.h"

void capture_art(Game& g, Canvas& cv);
void setup_atlas(Game& g);
void capture_atlas(Game& g, Canvas& cv);

const std::vector<CaptureDef>& capture_defs() {
    static const std::vector<CaptureDef> defs = {
        {"art", nullptr, capture_art},
        {"atlas", setup_atlas, capture_atlas, 192, 1728, true},
    };
    return defs;
}
