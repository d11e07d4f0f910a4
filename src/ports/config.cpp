/*
 * Keeps settings as named sections of key and value pairs in the order they were first added, and
 * converts values when they are read. set() goes through two levels of index, section name to
 * position and key to position, which must stay in step with the vectors they point into. The
 * typed getters look up with find() and fall back to the caller's default when the value is
 * missing or does not convert.
 */
#include "ports/config.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// The whole text as a decimal number. Standard libraries without a floating-point from_chars
// (the browser build's) read it with strtod, refusing what from_chars would: a '+' or hex.
bool parse_real(const std::string& t, double& out) {
#if defined(__cpp_lib_to_chars)
    auto [q, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The end check refuses leftovers: "1.5x" parses as 1.5 but stops at the x.
    return ec == std::errc() && q == t.data() + t.size();
#else
    if (t.empty() || t[0] == '+' || t.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
#endif
}

std::string trimmed(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The range is tested before the cast, because casting a double that does not fit is undefined;
// 9.0e18 lies just under the limit of about 9.22e18. The fraction is cut towards zero: 2.9 gives 2
// and -2.9 gives -2.
bool real_to_int(double d, long long& out) {
    if (!std::isfinite(d) || d > 9.0e18 || d < -9.0e18) return false;
    out = static_cast<long long>(d);
    return true;
}
}  // namespace

// Each of these makers sets kind together with the member that goes with it, and the readers pick
// the member by kind.
ConfigValue ConfigValue::of_int(long long v) {
    ConfigValue c;
    c.kind = Kind::Int;
    c.i = v;
    return c;
}
ConfigValue ConfigValue::of_bool(bool v) {
    ConfigValue c;
    c.kind = Kind::Bool;
    c.b = v;
    return c;
}
ConfigValue ConfigValue::of_text(std::string v) {
    ConfigValue c;
    c.kind = Kind::Text;
    c.s = std::move(v);
    return c;
}
ConfigValue ConfigValue::of_list(std::vector<std::string> v) {
    ConfigValue c;
    c.kind = Kind::List;
    c.list = std::move(v);
    return c;
}
ConfigValue ConfigValue::of_table(std::vector<std::pair<std::string, ConfigValue>> v) {
    ConfigValue c;
    c.kind = Kind::Table;
    c.table = std::move(v);
    return c;
}

// Lists and tables do not convert, and on false out is left untouched.
bool ConfigValue::as_int(long long& out) const {
    switch (kind) {
        case Kind::Int: out = i; return true;
        case Kind::Real: return real_to_int(d, out);
        case Kind::Bool: out = b ? 1 : 0; return true;
        case Kind::Text: {
            std::string t = trimmed(s);
            if (t.empty()) return false;
            long long v = 0;
            // Whole integers are tried first, since a double can't hold every digit of a large
            // one. "1e3" stops at the e here and is then read as a real, giving 1000.
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (ec == std::errc() && p == t.data() + t.size()) {
                out = v;
                return true;
            }
            double dv = 0.0;
            return parse_real(t, dv) && real_to_int(dv, out);
        }
        default: return false;
    }
}

// Numbers are true unless zero, but text must be one of the listed words in any case: "Yes" is
// true, "2" is refused.
bool ConfigValue::as_bool(bool& out) const {
    switch (kind) {
        case Kind::Bool: out = b; return true;
        case Kind::Int: out = i != 0; return true;
        case Kind::Real: out = d != 0.0; return true;
        case Kind::Text: {
            std::string t = trimmed(s);
            for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (t == "true" || t == "on" || t == "yes" || t == "1") out = true;
            else if (t == "false" || t == "off" || t == "no" || t == "0") out = false;
            else return false;
            return true;
        }
        default: return false;
    }
}

bool ConfigValue::as_text(std::string& out) const {
    switch (kind) {
        case Kind::Text: out = s; return true;
        case Kind::Int: out = std::to_string(i); return true;
        case Kind::Bool: out = b ? "true" : "false"; return true;
        case Kind::Real: {
            long long v = 0;
            // A whole real is written without decimals: 3.0 gives "3", while 2.5 gives "2.500000".
            if (real_to_int(d, v) && static_cast<double>(v) == d) out = std::to_string(v);
            else out = std::to_string(d);
            return true;
        }
        default: return false;
    }
}

// A new section takes the next free position. sections_ and key_at_ grow together, so one index
// serves both.
std::size_t Config::section_index(const std::string& name) {
    auto [it, added] = section_at_.try_emplace(name, sections_.size());
    if (added) {
        sections_.emplace_back(name, Section{});
        key_at_.emplace_back();
    }
    return it->second;
}

void Config::add_section(const std::string& name) { section_index(name); }

void Config::set(const std::string& sec_name, const std::string& key, ConfigValue v) {
    const std::size_t s = section_index(sec_name);
    Section& sec = sections_[s].second;
    // A repeated key replaces the value in place and keeps its first position.
    auto [it, added] = key_at_[s].try_emplace(key, sec.size());
    if (added) sec.emplace_back(key, std::move(v));
    else sec[it->second].second = std::move(v);
}

// The pointer leads into the section's vector, so adding a section or key may leave it dangling;
// read it before the next change.
const ConfigValue* Config::find(const std::string& sec_name, const std::string& key) const {
    auto s = section_at_.find(sec_name);
    if (s == section_at_.end()) return nullptr;
    auto k = key_at_[s->second].find(key);
    return k == key_at_[s->second].end() ? nullptr : &sections_[s->second].second[k->second].second;
}

bool Config::has_section(const std::string& sec_name) const { return section_at_.count(sec_name) != 0; }

long long Config::get_int(const std::string& sec, const std::string& key, long long def) const {
    const ConfigValue* v = find(sec, key);
    long long out = def;
    if (v && v->as_int(out)) return out;
    return def;
}

bool Config::get_bool(const std::string& sec, const std::string& key, bool def) const {
    const ConfigValue* v = find(sec, key);
    bool out = def;
    if (v && v->as_bool(out)) return out;
    return def;
}

std::string Config::get_text(const std::string& sec, const std::string& key, const std::string& def) const {
    const ConfigValue* v = find(sec, key);
    std::string out;
    if (v && v->as_text(out)) return out;
    return def;
}

std::vector<std::string> Config::get_list(const std::string& sec, const std::string& key) const {
    const ConfigValue* v = find(sec, key);
    if (!v) return {};
    // Nothing is converted: a text value gives an empty list, just as a missing key does.
    if (v->kind == ConfigValue::Kind::List) return v->list;
    return {};
}

std::vector<std::pair<std::string, ConfigValue>> Config::get_table(const std::string& sec,
                                                                   const std::string& key) const {
    const ConfigValue* v = find(sec, key);
    if (!v || v->kind != ConfigValue::Kind::Table) return {};
    return v->table;
}
