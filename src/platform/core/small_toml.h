#pragma once
#include <string>

#include "ports/config.h"

// A reader for the TOML the game writes (TomlConfigStore::to_toml) and the hand edits a player
// makes to it, for the web build, which cannot afford a full TOML library and its iostreams.
// Sections of `key = value` lines: integers, floats (inf and nan too), booleans, basic and
// literal strings, one-line arrays and inline tables. What it reads, it reads as toml++ does;
// what it does not know (multi-line values, dates, dotted keys) fails the file, as damage would.
namespace small_toml {
// The whole text; false when any line does not read or no section is in it.
bool parse(const std::string& text, Config& out);
// What can still be read line by line: headers and key lines that read on their own. Keys under
// a header that does not read go to a section of their own, never into a neighbour's.
Config salvage(const std::string& text);
}  // namespace small_toml
