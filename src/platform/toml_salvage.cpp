#include "platform/toml_salvage.h"

#include <string>
#include <vector>

#include <toml++/toml.h>

#include "platform/toml_values.h"

namespace {
// A broken value may run over this many lines before it is given up.
constexpr std::size_t MAX_VALUE_LINES = 64;

bool parses(const std::string& text, toml::table& out) {
    try {
        out = toml::parse(text);
    } catch (const toml::parse_error&) {
        return false;
    }
    return true;
}

bool parses(const std::string& text) {
    toml::table t;
    return parses(text, t);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t a = 0;
    while (a <= text.size()) {
        std::size_t b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        out.push_back(text.substr(a, b - a));
        a = b + 1;
    }
    return out;
}

bool blank(const std::string& line) {
    auto a = line.find_first_not_of(" \t\r");
    return a == std::string::npos || line[a] == '#';
}

bool header_line(const std::string& line) {
    auto a = line.find_first_not_of(" \t");
    return a != std::string::npos && line[a] == '[';
}

// A header that lost its opening bracket: "name]" with no key or text in it.
bool headless_header(const std::string& line) {
    auto b = line.find_last_not_of(" \t\r");
    return b != std::string::npos && b > 0 && line[b] == ']' && line.find_first_of("=\"'") == std::string::npos;
}

// The name of a plain [section] header, or "" when the header is damaged or nested.
std::string header_name(const toml::table& doc) {
    if (doc.size() != 1) return "";
    auto it = doc.begin();  // the entry it yields lives in the iterator
    const auto& [name, node] = *it;
    const toml::table* t = node.as_table();
    if (!t || !t->empty()) return "";
    return std::string(name.str());
}
}  // namespace

Config salvage_toml(const std::string& text) {
    Config cfg;
    const std::vector<std::string> lines = lines_of(text);
    std::string section;  // "" before the first header
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blank(lines[i])) continue;
        toml::table doc;
        bool ok = parses(lines[i], doc);
        const bool header = header_line(lines[i]) || (!ok && headless_header(lines[i]));
        if (!ok && !header) {
            // A value that spans lines: take the following lines that do not read alone, until together
            // they parse. A line that reads alone is the next key, never swallowed.
            std::string block = lines[i];
            for (std::size_t j = i + 1; j < lines.size() && j - i < MAX_VALUE_LINES; ++j) {
                if (!blank(lines[j]) && parses(lines[j])) break;
                block += "\n" + lines[j];
                if (parses(block, doc)) {
                    ok = true;
                    i = j;
                    break;
                }
            }
        }
        if (header) {
            // A damaged header files its keys under a name of its own, so they stay apart from the others.
            // Its text would not do: two damaged headers can write back as the same name.
            section = ok ? header_name(doc) : "";
            if (section.empty()) section = "damaged header on line " + std::to_string(i + 1);
            cfg.add_section(section);
            continue;
        }
        if (!ok || section.empty()) continue;
        for (const auto& [k, node] : doc) {
            ConfigValue v;
            if (toml_to_value(node, v)) cfg.set(section, std::string(k.str()), std::move(v));
        }
    }
    return cfg;
}
