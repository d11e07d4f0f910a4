#pragma once
#include <string>
#include <vector>

// Mum's text pools.
extern const std::vector<std::string> MUM_BROWSE;               // browse chatter
extern const std::vector<std::vector<std::string>> GROUP_CHAT;  // 4 arcs of 5 lines, read out in order
extern const std::vector<std::string> MUM_LOOK;                 // she looks up
extern const std::vector<std::string> MUM_CLEAR;                // a look ends without a count
extern const std::vector<std::string> MUM_NOISE;                // a noise while she browses in silence
extern const std::vector<std::string> MUM_SCREAM;               // the toddler screams near her
extern const std::vector<std::string> MUM_HEARD;                // a tattler reaches her
extern const std::vector<std::string> MUM_FILM;                 // she catches a teen filming
extern const std::vector<std::string> MUM_GAG;                  // a stink cloud reaches her
extern const std::vector<std::string> MUM_HUNT;                 // a hunt starts
extern const std::vector<std::string> MUM_SLIP;                 // she slips
extern const std::vector<std::string> COUNT_ONE;                // the first count
extern const std::vector<std::string> COUNT_TWO;                // the second count
extern const std::vector<std::string> NOODLE;                   // the Floppy Noodle escape
extern const std::vector<std::string> DENY;                     // title of the Deniable! stamp
extern const std::vector<std::string> HIC;                      // a hiccup as she looks up
extern const std::vector<std::string> FINALE_MUM;               // the finale starts
extern const std::vector<std::string> BUSTED;                   // the round ends busted
