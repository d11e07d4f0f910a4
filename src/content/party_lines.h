#pragma once
#include <array>
#include <string_view>

// Said on the first hand-over card of a party; the party's seed picks one.
extern const std::array<std::string_view, 4> PARTY_LINES;
