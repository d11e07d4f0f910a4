#pragma once
#include <array>

// The save's section for the settings that let everyone play, apart from the older settings.
inline constexpr const char* ACCESS_SECTION = "access";
inline constexpr std::array<const char*, 1> ACCESS_KEYS = {"captions"};
