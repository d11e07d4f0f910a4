#pragma once
#include <string>
#include <vector>

// What Dad says from his bench.
extern const std::vector<std::string> DAD_SPORTS;  // following the match on his phone
extern const std::vector<std::string> DAD_SLEEP;   // talking in his sleep
extern const std::vector<std::string> DAD_LOOK;    // glancing up
extern const std::vector<std::string> DAD_TELL;    // calling out to Mum
extern const std::vector<std::string> DAD_FINE;    // deciding all is well
// Mum's answer when he tells.
extern const std::string MUM_TO_DAD;
