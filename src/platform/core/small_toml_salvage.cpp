// The web build reads save files with the small reader: no TOML library, no iostreams.
#include "platform/core/small_toml.h"
#include "platform/core/toml_salvage.h"

bool parse_toml(const std::string& text, Config& out) { return small_toml::parse(text, out); }

Config salvage_toml(const std::string& text) { return small_toml::salvage(text); }
