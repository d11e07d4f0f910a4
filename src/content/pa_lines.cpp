/*
 * Holds the announcement pools and looks up the opening one for an aisle. The pools are filled as
 * the program starts, so another file's global initializer must not count on them being ready.
 * aisle_pa searches AISLE_PA by name and hands back a reference to a pool here, with no copying.
 */
#include "content/pa_lines.h"

// These lines answer no event in the round, so they fit whenever they are read out.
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

// Indexed from 0, so the first star's pool is PA_STAR[0] and the third's is PA_STAR[2]. Each inner
// pool holds one line for now, and more can be added without moving the other stars.
const std::vector<std::vector<std::string>> PA_STAR = {
    {"Attention staff: we have a minor fuss in progress. Remain calm. Remain professional."},
    {"Code Tantrum, repeat, Code Tantrum. All staff, hide the good biscuits."},
    {"This is not a drill. Full Skrumble in progress. May the mops be with you."},
};

// A pool of one, still a vector like its neighbours, so further lines need no change to the type.
const std::vector<std::string> PA_LAST = {
    "Last call, shoppers. Tills close shortly. Whoever is doing that, please finish up.",
};

// No line names an aisle or a section, so each suits a topple anywhere in the store.
const std::vector<std::string> PA_TOPPLE = {
    "Clean-up needed in... all of it. Clean-up needed in all of it.",
    "Shoppers are advised that shelving is load-bearing. Was load-bearing.",
    "Could the structural engineer please come to the shop floor. Bring a helmet.",
};

const std::vector<std::string> PA_CASCADE = {
    "The promotional display has been promoted. To the floor.",
    "Would whoever just redecorated the end display please stop being so tiny and strong.",
};

// The second line plays on the cheese counter, which PA_IDLE also mentions.
const std::vector<std::string> PA_BROWN = {
    "Code Brown. Code Brown. Please evacuate the immediate nostrils.",
    "Attention shoppers: that smell is not the cheese counter. We checked.",
};

const std::vector<std::string> PA_RESTOCK = {
    "Gary to the shop floor, please. Gary. Bring the big trolley. And your courage.",
    "Restock team, please attend. Yes, again. No, we don't know why either.",
};

// The can is called a mystery or unlabelled, so the text gives away nothing about what it does.
const std::vector<std::string> GARY_SPECIAL = {
    "Gary has found a mystery can in the stockroom. Gary is very proud.",
    "Special offer: one unlabelled can. Gary says it's probably beans.",
    "Management reminds Gary that 'special' is not a flavour. Gary disagrees.",
};

const std::vector<std::string> PA_SLIP = {
    "Mind the wet floor, please. We did put a sign up. The sign is also on the floor.",
    "Would the lady who just did the splits please accept our apologies and a free yoghurt.",
};

// The second line breaks off before naming an aisle, which keeps it true wherever the hunt begins.
const std::vector<std::string> PA_HUNT = {
    "Attention: a parent is now looking for a child. Everyone act normal.",
    "Security, please assist a mum in aisle... oh. Oh no. She's got the look.",
};

// The two million is plain text, not a slot filled from a count.
const std::vector<std::string> PA_VIRAL = {
    "Congratulations to our store on two million views. Please stop filming the toddler.",
};

// One pool serves all the powers, so a new line should not describe the effect of a particular
// one.
const std::vector<std::string> PA_POWER = {
    "Would the customer who took the free sample please put it back. It was the display.",
    "A reminder that our prizes are for customers aged two and up. Mostly two.",
    "Whoever just got a power-up: we saw that. Everyone saw that.",
    "Shoppers are asked not to feed the toddler anything with a lightning bolt on it.",
};

// Also the fallback of aisle_pa, so these lines must suit an aisle of any kind and the pool must
// stay filled.
const std::vector<std::string> PA_START = {
    "Good morning shoppers, and welcome. Nothing bad has happened today. Yet.",
    "Welcome in! Trolleys to the left, patience to the right, toddlers... please no.",
};

// The std::less<> lets find take a string_view directly, without building a std::string for the
// lookup. Keys match exactly, including case.
const std::map<std::string, std::vector<std::string>, std::less<>> AISLE_PA = {
    {"frozen",
     {"Welcome to Frozen Foods. The floor is ice. Please walk like a penguin.",
      "Freezer aisle fog is perfectly normal. Don't look into it. Don't let it look into you."}},
    {"produce",
     {"Welcome to Fresh Produce, where everything is round and nothing stays put.",
      "Reminder: the melon pyramid took Gary four hours. Please respect the melon pyramid."}},
    {"checkout",
     {"Tills are open! Sweets are at eye level. Your eye level. Sorry.",
      "Our cashier sees everything. She has seen things. Please behave at the tills."}},
};

const std::vector<std::string>& aisle_pa(std::string_view aisle) {
    // An unknown or empty name finds no key and gets PA_START, so the caller receives a pool
    // either way.
    auto it = AISLE_PA.find(aisle);
    return it == AISLE_PA.end() ? PA_START : it->second;
}
