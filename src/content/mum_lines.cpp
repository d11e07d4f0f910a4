#include "content/mum_lines.h"

const std::vector<std::vector<std::string>> GROUP_CHAT = {
    {"Karen's posted the bake sale rota again...",
     "Why am I on flapjacks? I did flapjacks LAST year.",
     "Oh, now Dev's mum says flapjacks are 'a choking hazard'.",
     "Right. I'm bringing shop-bought. Let them talk.",
     "...and she's left the group. Wonderful."},
    {"Nursery says someone bit someone. Bet it was the Hendersons' boy.",
     "Wait. They're asking for a 'quiet word' with me?",
     "He was PROVOKED. Apparently with a raisin.",
     "Fine. Fine! We'll talk about gentle hands. Again.",
     "Oh good, the raisin kid's mum has sent a thumbs-up."},
    {"Who's doing the Christmas teacher collection?",
     "Forty pounds EACH? For a candle?",
     "Sam says it's a 'luxury artisanal soy experience'.",
     "I could buy a whole goat for forty pounds.",
     "Okay, I've put in a fiver and a winky face."},
    {"Mums' night out is back on! Saturday!",
     "Oh. It's at the soft play. 'So the kids can come.'",
     "That is just... a Saturday. With extra shoes.",
     "Priya says there's a wine bar next door though.",
     "Booking the sitter. Not telling anyone."},
};

const std::vector<std::string> FINALE_MUM = {
    "Thirty seconds to the till. Do NOT test me.",
    "I have the card out. I have the bags. I have the LOOK.",
    "One more thing and we're leaving without the biscuits!",
};

const std::vector<std::string> BUSTED = {
    "THAT'S THREE. We are going HOME.",
    "Right. Trolley seat. Straps ON.",
    "I saw that. I saw ALL of that.",
    "No biscuits. No cartoons. No NOTHING.",
    "Don't you 'Mama' me. Car. Now.",
};
