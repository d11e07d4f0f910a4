/*
 * Two parallel tables of seven, paired by index: entry 4, "patience", goes with the line about
 * being out of patience. Nothing checks the sizes, so edit both together.
 */
#include "content/mum_list.h"

const std::vector<std::string> MUM_LIST = {
    "milk", "eggs", "bread", "wine (big)", "patience", "more patience", "the good wine",
};

const std::vector<std::string> MUM_GOT = {
    "Milk. Semi-skimmed, like my sanity.",
    "Eggs... let's see if these ones survive the trip.",
    "Bread. Got it. One thing in this shop still standing.",
    "Wine. The big one. No, the bigger one.",
    "Patience... they were out of patience. Typical.",
    "More patience. Found some behind the biscuits. Stale.",
    "The good wine. I've earned the good wine.",
};
