#pragma once
#include <string>
#include <string_view>

// What may appear in a log line: enough to tell requests apart, never a whole
// player id or client address.
std::string redact_player(std::string_view player);  // "3fa9…"
std::string redact_address(std::string_view addr);   // "203.0.x.x", "2001:db8:…"
