#pragma once
#include <string>

#include "ports/config.h"

// A whole file's text as a config; false when it does not parse or holds no section. The desktop
// reads it with toml++, the web build with the small reader (small_toml.h).
bool parse_toml(const std::string& text, Config& out);

// What can still be read from a damaged TOML file, line by line: section headers and key lines that
// parse on their own, and multi-line values whose lines parse together. Keys under a header that does
// not read go to a section of their own, never into a neighbour's.
Config salvage_toml(const std::string& text);
