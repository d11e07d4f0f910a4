/*
 * The lines hazards and the cashier say, kept as plain lists; the header's extern declarations
 * give these const vectors external linkage, so the include must stay.
 */
#include "content/aisle_lines.h"

const std::vector<std::string> FREEZER_HIDE = {
    "I am a frozen pea now.",
    "brrr... worth it",
    "nobody here but us fish fingers",
};

const std::vector<std::string> MISTER = {
    "Evidence? What evidence?",
    "*psssht* all clean!",
    "The misters have tidied up your art.",
};

const std::vector<std::string> CASHIER = {
    "Is this one yours, love?",
    "Little one loose at till three!",
    "Madam! Your small person is doing crimes!",
    "I saw that. I see everything.",
};
