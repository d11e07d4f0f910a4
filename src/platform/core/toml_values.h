#pragma once
#include <toml++/toml.h>

#include "ports/config.h"

// One TOML value as a config value; false for kinds the config has no place for.
bool toml_to_value(const toml::node& n, ConfigValue& out);
// Adds the sections of a parsed document to cfg.
void add_toml_sections(const toml::table& doc, Config& cfg);
