#pragma once

// The save's section for the settings that let everyone play, apart from the older settings.
inline constexpr const char* ACCESS_SECTION = "access";
