#pragma once
#include <string>
#include <vector>

// Mum's text pools.
extern const std::vector<std::vector<std::string>> GROUP_CHAT;  // 4 arcs of 5 lines, read out in order
extern const std::vector<std::string> FINALE_MUM;               // the finale starts
extern const std::vector<std::string> BUSTED;                   // the round ends busted
