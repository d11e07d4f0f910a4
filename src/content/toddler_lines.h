#pragma once
#include <string>
#include <vector>

// What pops over the toddler and the things it wrecks.
extern const std::vector<std::string> BONKS;         // an item knocked off, loudly
extern const std::vector<std::string> TOPPLES;       // a shelf section goes over
extern const std::vector<std::string> MELON_BOSS;    // the produce pyramid falls (stamp title)
extern const std::vector<std::string> SCREAMS;       // the toddler screams
extern const std::vector<std::string> BROWNS;        // a Code Brown goes off
extern const std::vector<std::string> FIBRE;         // the fibre perk makes it gag on its own cloud
extern const std::vector<std::string> NOMS;          // a snack eaten off the floor
extern const std::vector<std::string> BRAIN_FREEZE;  // an ice lolly eaten too fast
extern const std::vector<std::string> SCAN;          // riding the belt through the scanner
