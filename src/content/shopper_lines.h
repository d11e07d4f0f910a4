#pragma once
#include <string>
#include <vector>

// What shoppers and staff say, beyond each type's own chat, tell and slip lines.
extern const std::vector<std::string> GRANDMA_GIVE;  // Grandma hands the toddler a sweet
extern const std::vector<std::string> TYLER_STEAL;   // Tyler eats a floor snack first
extern const std::vector<std::string> FILMING;       // the Teen is filming
extern const std::vector<std::string> VIRAL;         // the video goes viral (popped with the bonus)
extern const std::vector<std::string> RESTOCK;       // staff start restocking a section
extern const std::vector<std::string> FORGOT;        // a frozen shopper comes to again
extern const std::vector<std::string> SLIPS;         // popped over a tripped shopper
extern const std::vector<std::string> FROZEN;        // a scream stops a shopper dead
extern const std::vector<std::string> EWW;           // a stink cloud drives a shopper out
