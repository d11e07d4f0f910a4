#include "content/pa_lines.h"

const std::vector<std::string> PA_IDLE = {
    "Attention shoppers: bananas are on offer. Bananas are ALWAYS on offer.",
    "Would the owner of a blue hatchback please stop parking like that.",
    "Reminder: the free samples are for customers, Derek.",
    "Lost property: one sock, one dummy, one small shred of dignity.",
    "Today's special: yesterday's bread at yesterday's prices.",
    "Staff announcement: the mop is not a microphone. Please return it.",
    "Please keep children under control. We are begging you.",
    "Shoppers are reminded that the trolleys do not go faster if you shout.",
    "The cheese counter is now closed for emotional reasons.",
    "A warm welcome to our new security guard, Graham, who is eighty-one.",
    "Please do not lick the freezer doors. Again.",
    "Customer satisfaction is our priority. Tidiness is our dream.",
};
