#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Store announcements, one pool per occasion.
extern const std::vector<std::string> PA_IDLE;                // the idle timer runs out
extern const std::vector<std::vector<std::string>> PA_STAR;   // one pool per star, reached in order
extern const std::vector<std::string> PA_LAST;                // Mum's list reaches its last entry
extern const std::vector<std::string> PA_TOPPLE;              // a section topples
extern const std::vector<std::string> PA_CASCADE;             // a display is knocked over
extern const std::vector<std::string> PA_BROWN;               // a Code Brown goes off
extern const std::vector<std::string> PA_RESTOCK;             // a restock crew is sent
extern const std::vector<std::string> GARY_SPECIAL;           // a refill leaves a special can
extern const std::vector<std::string> PA_SLIP;                // Mum slips
extern const std::vector<std::string> PA_HUNT;                // Mum starts hunting
extern const std::vector<std::string> PA_VIRAL;               // a video goes viral
extern const std::vector<std::string> PA_POWER;               // a power is granted
extern const std::vector<std::string> PA_START;               // play begins in an aisle without its own
extern const std::map<std::string, std::vector<std::string>, std::less<>> AISLE_PA;  // play begins, by aisle

// The opening announcements of an aisle: its own pool, or PA_START.
const std::vector<std::string>& aisle_pa(std::string_view aisle);
