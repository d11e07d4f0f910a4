/*
 * Holds the shouts and mutters that go with the toddler's deeds, one pool per event. The pools run
 * from three lines to eight, so an index must be bounded by the size of the pool it is used on.
 */
#include "content/toddler_lines.h"

const std::vector<std::string> BONKS = {
    "BONK!", "WHAP!", "YOINK!", "BOOP!", "THWACK!", "PLINK!", "BAP!", "WHEE!",
};

const std::vector<std::string> TOPPLES = {
    "TIMBERRR!", "DOWN IT GOES!", "SHELF-DESTRUCT!", "GRAVITY WINS!", "WHOLE ROW!", "KA-BLAMMO!",
};

// Used as a stamp title, which shows for STAMP_TIME, 1.6 seconds, before the next in the queue, so
// a line has to be quick to read.
const std::vector<std::string> MELON_BOSS = {
    "MELONPOCALYPSE!",
    "THE PYRAMID HAS FALLEN!",
    "ALL HAIL THE MELON KING!",
};

const std::vector<std::string> SCREAMS = {
    "AAAAAAAAH!", "NOOOOOOO!", "MINE! MINE! MINE!", "WAAAAAAH!", "EEEEEEEEE!", "I WANT IT!",
};

const std::vector<std::string> BROWNS = {
    "CODE BROWN!", "NAPPY EMERGENCY!", "TOXIC CLOUD!", "EVACUATE!", "BIOHAZARD!", "OOPSIE POOPSIE!",
};

const std::vector<std::string> FIBRE = {
    "ugh... even I can smell that",
    "too much fibre...",
    "*gag* who did that",
};

const std::vector<std::string> NOMS = {
    "nom!", "nom nom!", "munch!", "floor snack!", "five second rule!", "crunch!", "yum!",
};

const std::vector<std::string> BRAIN_FREEZE = {
    "BRAIN FREEZE!",
    "OW MY HEAD!",
    "COLD COLD COLD!",
    "head hurty!",
};

const std::vector<std::string> SCAN = {
    "BEEP! One toddler.",
    "UNEXPECTED ITEM!",
    "PRICE CHECK!",
    "BEEP! Not for sale.",
    "BOOP! Weighs a tonne.",
};
