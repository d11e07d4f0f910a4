#include "content/round_cards.h"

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

const std::array<SettingRow, 9> SETTING_ROWS = {{
    {"cb", "Colour-blind cones", "Mum's cone goes blue with white stripes instead of red."},
    {"calm", "Reduced motion", "No shake, wobble, zooms, slow-mo or line boil."},
    {"thumb", "One-thumb mode", "Just run alongside a shelf to topple it. No pushing in."},
    {"bigtext", "Large text", "Bigger speech bubbles, pop-ups and PA."},
    {"shake", "Screen shake", "The world wobbles when things fall over."},
    {"sound", "Sound", "Every grocery has its own noise."},
    {"captions", "Sound captions", "Every noise that matters is written where it happens. KRASH!"},
    {"buzz", "Buzz", "Phone vibrates on big moments."},
    {"online", "Daily leaderboard", "Off unless you turn it on. Sends your daily score and a made-up name."},
}};
