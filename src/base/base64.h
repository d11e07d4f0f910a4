#pragma once
#include <string>
#include <string_view>

// Standard base64 with padding, for replays inside JSON bodies.
std::string base64_encode(std::string_view bytes);
// False for anything but well-formed padded base64 (no spaces, no line breaks).
bool base64_decode(std::string_view text, std::string& out);
