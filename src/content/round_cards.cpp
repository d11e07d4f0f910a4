/*
 * Holds the tips for the intro card as constant data, in the order they are taken.
 */
#include "content/round_cards.h"

// Only the Code Brown tip names a control, so it alone carries three wordings; the other rows fill
// just the first.
const std::array<HandsLine, 7> TIPS = {{
    {"Stand still when Mum looks up. A frozen toddler is a Deniable toddler."},
    {"Keep knocking things over quickly: the combo multiplies everything."},
    {"Push into a shelf and hold it. Whole sections come down at once."},
    {"Eggs and jam splat into spills. Grown-ups love a good slip."},
    {"A scream freezes the shoppers. Handy when one is about to tattle."},
    {"Hold the Code Brown button for a bigger stink. Nobody saw anything.",
     "Hold {brown} for a bigger stink. Nobody saw anything.", "Hold B for a bigger stink. Nobody saw anything."},
    {"Snacks off the floor count. The five-second rule is for grown-ups."},
}};

