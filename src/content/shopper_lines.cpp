/*
 * Holds the remarks that go with events among shoppers and staff, one pool per event, for other
 * code to draw from. The pools are vectors, so one can gain or lose lines without a change to the
 * header. They are filled while the program starts, so a static initializer in another source file
 * must not read them: it could run first and find a pool empty.
 */
#include "content/shopper_lines.h"

const std::vector<std::string> GRANDMA_GIVE = {
    "Here's a sweetie, don't tell Mummy.",
    "Ooh, who's a good boy? You are!",
    "I've had this one in my handbag since 1987.",
    "One for you... and none for your teeth.",
};

const std::vector<std::string> TYLER_STEAL = {
    "Finders keepers!",
    "Floor's mine. Floor's ALWAYS mine.",
    "Nom. Too slow, baby.",
    "Tyler eats first.",
};

const std::vector<std::string> FILMING = {
    "omg keep going",
    "this is SO going on my story",
    "chat are you seeing this",
    "do it again, do it again",
    "no way. NO WAY.",
};

const std::vector<std::string> VIRAL = {
    "1M VIEWS!",
    "TRENDING!",
    "#ToddlerChaos",
    "MEME LORD!",
};

const std::vector<std::string> RESTOCK = {
    "Right. Putting it all back. Again.",
    "Who keeps doing this to my shelves?",
    "Face the tins out. Face the tins out.",
    "I had a degree once.",
};

// The partner of FROZEN: a scream stops the shopper with a line from that pool, and a line from
// this one marks the end of the freeze.
const std::vector<std::string> FORGOT = {
    "...what was I doing?",
    "Where am I? Who am I?",
    "Right. Beans. No. Something.",
    "My ears are still ringing.",
    "I came in for something...",
};

const std::vector<std::string> SLIPS = {
    "WHOOPS!",
    "TIMBER!",
    "CLEAN UP ON ME!",
    "WIPEOUT!",
    "FLOOR'S LAVA!",
    "SPLAT-TASTIC!",
    "DOWN GOES GROWN-UP!",
};

const std::vector<std::string> FROZEN = {
    "AAH!",
    "My EARS!",
    "What was THAT?",
    "Is that an air raid?",
    "Don't. Move.",
    "Banshee in aisle one!",
};

const std::vector<std::string> EWW = {
    "EWW! What IS that?",
    "Something died in here!",
    "My eyes are WATERING!",
    "Evacuate! EVACUATE!",
    "Who had the sprouts?",
    "I can TASTE it!",
};
