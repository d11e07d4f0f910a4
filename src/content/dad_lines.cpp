/*
 * Pools of lines for Dad, one for each thing he may be doing, with Mum's answer as a single string
 * because it has no alternatives. The vectors are filled during start-up, so a global initialised
 * in another source file must not read them.
 */
#include "content/dad_lines.h"

const std::vector<std::string> DAD_SPORTS = {
    "Come ON, ref!",
    "That was never offside.",
    "Two minutes of stoppage time? TWO?",
    "My fantasy team is in shambles.",
    "Get it forward! FORWARD!",
};

const std::vector<std::string> DAD_SLEEP = {
    "Zzz... five more minutes...",
    "mmf... I'll do the bins...",
    "Zzz... he shoots... he... zzz",
    "...resting my eyes...",
};

const std::vector<std::string> DAD_LOOK = {
    "Hm? What was that?",
    "Where's the little one got to?",
    "Everything alright over there?",
};

const std::vector<std::string> DAD_TELL = {
    "Love? LOVE! He's at it again!",
    "Erm. Your son is doing a thing.",
    "Not my turn! Your turn!",
};

const std::vector<std::string> DAD_FINE = {
    "Eh. He's fine.",
    "Looks like he's having fun.",
    "Character building, that.",
};

const std::string MUM_TO_DAD = "WHAT did he do.";
