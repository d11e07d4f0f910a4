/*
 * Two pools of mop-bot lines; within a pool each line stands alone, so their order carries no
 * meaning.
 */
#include "content/mop_lines.h"

const std::vector<std::string> MOP_MESS = {
    "SPILL DETECTED. SIGH.EXE",
    "MESS LEVEL: UNACCEPTABLE.",
    "I WAS BUILT FOR THIS. I HATE IT.",
    "WIPING. WIPING. ALWAYS WIPING.",
};

const std::vector<std::string> MOP_HELLO = {
    "HELLO, SMALL MESS-MAKER.",
    "SUBJECT IDENTIFIED: STICKY.",
    "PLEASE STAND STILL. I WILL POLISH YOU.",
};
