/*
 * Turns a parsed toml++ document into the game's Config. parse_toml() parses the text and passes
 * the document to add_toml_sections(), which files the keys of each top-level table under a
 * section and converts their values with toml_to_value(). That function calls itself for tables
 * and goes through scalar_text() for array elements, so nested tables keep their shape while
 * arrays become flat lists of text.
 */
#include "platform/core/toml_values.h"

#include <sstream>

#include "platform/core/toml_salvage.h"

namespace {
bool scalar_text(const toml::node& n, std::string& out) {
    // Lists and tables are turned away here, so for [1, [2], 3] the caller skips the inner array
    // and keeps the rest.
    ConfigValue v;
    if (!toml_to_value(n, v)) return false;
    return v.kind != ConfigValue::Kind::List && v.kind != ConfigValue::Kind::Table && v.as_text(out);
}
}  // namespace

bool toml_to_value(const toml::node& n, ConfigValue& out) {
    if (auto x = n.as_integer()) {
        out = ConfigValue::of_int(x->get());
    } else if (auto f = n.as_floating_point()) {
        out.kind = ConfigValue::Kind::Real;
        out.d = f->get();
    } else if (auto b = n.as_boolean()) {
        out = ConfigValue::of_bool(b->get());
    } else if (auto s = n.as_string()) {
        out = ConfigValue::of_text(s->get());
    } else if (auto dt = n.as_date()) {
        // Dates and times become text through toml++'s stream output: 2024-01-05 is stored as the
        // string "2024-01-05".
        std::ostringstream os;
        os << dt->get();
        out = ConfigValue::of_text(os.str());
    } else if (auto tm = n.as_time()) {
        std::ostringstream os;
        os << tm->get();
        out = ConfigValue::of_text(os.str());
    } else if (auto dtt = n.as_date_time()) {
        std::ostringstream os;
        os << dtt->get();
        out = ConfigValue::of_text(os.str());
    } else if (auto a = n.as_array()) {
        std::vector<std::string> list;
        for (const toml::node& e : *a) {
            std::string s;
            if (scalar_text(e, s)) list.push_back(std::move(s));
        }
        out = ConfigValue::of_list(std::move(list));
    } else if (auto t = n.as_table()) {
        std::vector<std::pair<std::string, ConfigValue>> entries;
        for (const auto& [k, child] : *t) {
            ConfigValue cv;
            if (toml_to_value(child, cv)) entries.emplace_back(std::string(k.str()), std::move(cv));
        }
        out = ConfigValue::of_table(std::move(entries));
    } else {
        return false;
    }
    return true;
}

void add_toml_sections(const toml::table& doc, Config& cfg) {
    // toml++ keeps a table's keys sorted, so sections and keys reach cfg in that order, not the
    // file's.
    for (const auto& [sec_name, node] : doc) {
        // A key outside any section is someone's note, not damage: the sections still hold the save.
        const toml::table* sec = node.as_table();
        if (!sec) continue;
        cfg.add_section(std::string(sec_name.str()));
        for (const auto& [k, child] : *sec) {
            ConfigValue v;
            if (toml_to_value(child, v)) cfg.set(std::string(sec_name.str()), std::string(k.str()), std::move(v));
        }
    }
}

bool parse_toml(const std::string& text, Config& out) {
    out = Config{};
    toml::table doc;
    try {
        doc = toml::parse(text);
    } catch (const toml::parse_error&) {
        return false;
    }
    // Built apart from out, which stays empty on failure. A text holding just "a = 1" parses but
    // gives no section, so it fails too.
    Config cfg;
    add_toml_sections(doc, cfg);
    if (cfg.empty()) return false;
    out = std::move(cfg);
    return true;
}
