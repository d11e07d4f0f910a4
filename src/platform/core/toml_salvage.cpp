#include "platform/core/toml_salvage.h"

#include <string>
#include <vector>

#include <toml++/toml.h>

#include "platform/core/toml_values.h"

namespace {
// A broken value may run over this many lines before it is given up.
constexpr std::size_t MAX_VALUE_LINES = 64;
// How far past a character the parser may look before it rejects that character.
constexpr std::size_t PEEK = 8;

// Where the parser gave up on a text, counted from 1.
struct Stop {
    std::size_t line = 0, column = 0;
};

bool parses(const std::string& text, toml::table& out, Stop& stop) {
    try {
        out = toml::parse(text);
    } catch (const toml::parse_error& e) {
        stop = {e.source().begin.line, e.source().begin.column};
        return false;
    }
    return true;
}

// One line read on its own, kept: the search for a value's end asks about the same lines again.
struct LineRead {
    signed char ok = -1;  // -1 until read
    Stop stop;
    toml::table doc;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t a = 0;
    while (a <= text.size()) {
        std::size_t b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        // A CRLF break is one break: a key line keeping its '\r' would not read alone.
        const std::size_t end = b > a && text[b - 1] == '\r' && b < text.size() ? b - 1 : b;
        out.push_back(text.substr(a, end - a));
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
    std::vector<LineRead> alone(lines.size());
    auto read_alone = [&](std::size_t j) -> LineRead& {
        LineRead& r = alone[j];
        if (r.ok < 0) r.ok = parses(lines[j], r.doc, r.stop) ? 1 : 0;
        return r;
    };
    std::string section;  // "" before the first header
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blank(lines[i])) continue;
        LineRead& own = read_alone(i);
        bool ok = own.ok == 1;
        toml::table doc = std::move(own.doc);  // no later line looks back at this one
        const bool header = header_line(lines[i]) || (!ok && headless_header(lines[i]));
        // The parser reads left to right, peeking a few characters at most, so a text it gave up on
        // well before the end of its last line stays broken whatever lines follow.
        auto mendable = [](const Stop& stop, std::size_t last_line, std::size_t last_length) {
            return stop.line > last_line || (stop.line == last_line && stop.column + PEEK > last_length);
        };
        if (!ok && !header && mendable(own.stop, 1, lines[i].size())) {
            // A value that spans lines: take the following lines that do not read alone, until together
            // they parse. A line that reads alone is the next key, never swallowed.
            std::string block = lines[i];
            std::size_t last = 1, last_length = lines[i].size();  // the block's last non-blank line
            for (std::size_t j = i + 1; j < lines.size() && j - i < MAX_VALUE_LINES; ++j) {
                const bool filler = blank(lines[j]);
                if (!filler && read_alone(j).ok == 1) break;
                block += "\n" + lines[j];
                if (!filler) {
                    last = j - i + 1;
                    last_length = lines[j].size();
                }
                Stop stop;
                if (parses(block, doc, stop)) {
                    ok = true;
                    i = j;
                    break;
                }
                if (!mendable(stop, last, last_length)) break;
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
