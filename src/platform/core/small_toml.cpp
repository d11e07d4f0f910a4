/*
 * Reads a small subset of TOML line by line into a Config, strictly through parse() or leniently
 * through salvage(). each_line() cuts the text, read_line() sorts each line into blank, header,
 * key or bad, and a Line cursor reads keys and values by recursive descent. A value must end on
 * the line it starts on, so arrays spread over several lines are refused. A reader that returns
 * false leaves its cursor wherever it stopped, so the line is given up as a whole. Both entry
 * points carry the current section from line to line, since a key line does not name it.
 */
#include "platform/core/small_toml.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace {
// Tables and arrays inside one another: the game writes one level; deeper is not ours.
constexpr int MAX_DEPTH = 8;

// Checks the bytes from a up to b. The lead byte gives the length n, and each following byte must
// be of the form 10xxxxxx and adds six bits: E2 82 AC becomes 0x20AC. A sequence cut off by b
// fails.
bool valid_utf8(const std::string& s, std::size_t a, std::size_t b) {
    auto u = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    for (std::size_t i = a; i < b;) {
        const unsigned char c = u(i);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > b) return false;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (std::size_t k = 1; k < n; ++k) {
            if ((u(i + k) & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (u(i + k) & 0x3Fu);
        }
        // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to
        // 0 in two bytes, below 0x80, so this overlong form is refused, as are surrogates.
        const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Expects a code point that hex() has already checked for range and surrogates. 0xE9 takes the
// two-byte branch and becomes C3 A9.
void put_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool bare_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' || c == '-';
}
// Control characters other than tab are not allowed in a TOML line, even in a comment.
bool control(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// One line of the text, read left to right.
struct Line {
    // The whole text, held by reference, so it must outlive the Line. i and end are offsets into
    // it, and end bounds this line: reading past it would run into the next one.
    const std::string& s;
    std::size_t i, end;

    bool done() const { return i >= end; }
    char peek(std::size_t ahead = 0) const { return i + ahead < end ? s[i + ahead] : '\0'; }
    void skip_blank() {
        while (i < end && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // Only blanks and perhaps a comment are left.
    bool rest_is_empty() {
        // Blanks stay skipped even when the answer is false, so the caller can go on to look at
        // the next character directly.
        skip_blank();
        if (done()) return true;
        if (s[i] != '#') return false;
        for (std::size_t k = i + 1; k < end; ++k)
            if (control(s[k])) return false;
        i = end;
        return true;
    }

    bool hex(int digits, uint32_t& cp) {
        cp = 0;
        for (int k = 0; k < digits; ++k) {
            const char c = peek();
            const int d = is_digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            cp = cp * 16 + static_cast<uint32_t>(d);
            ++i;
        }
        return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    }

    bool basic_string(std::string& out) {
        ++i;  // the opening quote
        // Two more quotes right after the opening one make three. An empty string has just one
        // more, and the loop below ends on it at once with out unchanged.
        if (peek() == '"' && peek(1) == '"') return false;  // a multi-line string
        while (!done()) {
            const char c = s[i++];
            if (c == '"') return true;
            if (control(c)) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the end of the line makes peek() return '\0', which falls to the
            // default case and fails, so i running past end does no harm.
            const char e = peek();
            ++i;
            uint32_t cp = 0;
            switch (e) {
                case 'b': out += '\b'; break;
                case 't': out += '\t'; break;
                case 'n': out += '\n'; break;
                case 'f': out += '\f'; break;
                case 'r': out += '\r'; break;
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'u':
                    if (!hex(4, cp)) return false;
                    put_utf8(out, cp);
                    break;
                case 'U':
                    if (!hex(8, cp)) return false;
                    put_utf8(out, cp);
                    break;
                default: return false;
            }
        }
        return false;
    }

    // Here a backslash is an ordinary character, so the text runs unchanged to the next single
    // quote. As in basic_string(), out is appended to and must come in empty.
    bool literal_string(std::string& out) {
        ++i;
        if (peek() == '\'' && peek(1) == '\'') return false;
        while (!done()) {
            const char c = s[i++];
            if (c == '\'') return true;
            if (control(c)) return false;
            out += c;
        }
        return false;
    }

    // A bare or quoted key; dotted keys are not read.
    bool key(std::string& out) {
        skip_blank();
        bool ok;
        if (peek() == '"') {
            ok = basic_string(out);
        } else if (peek() == '\'') {
            ok = literal_string(out);
        } else {
            // A bare key needs at least one character, while a quoted key may be empty.
            const std::size_t a = i;
            while (!done() && bare_char(s[i])) ++i;
            out.assign(s, a, i - a);
            ok = i > a;
        }
        // Blanks after the key are consumed here, so callers can test for '=' or ']' straight
        // away.
        skip_blank();
        return ok && peek() != '.';
    }

    // Digits with single underscores between them; false when there are none.
    static bool digits_ok(const std::string& t, std::size_t a, std::size_t b, bool (*digit)(char)) {
        // An empty range fails, which is how "1." and "1e" are refused. "1_000" passes, while
        // "_1", "1_" and "1__0" do not.
        if (a >= b) return false;
        for (std::size_t k = a; k < b; ++k) {
            if (t[k] == '_') {
                if (k == a || k + 1 == b || !digit(t[k - 1]) || !digit(t[k + 1])) return false;
            } else if (!digit(t[k])) {
                return false;
            }
        }
        return true;
    }

    bool number(ConfigValue& v) {
        // The whole run of characters a number could contain is taken first and then has to match
        // completely. A date such as 1979-05-27 is thus one token, and fails because its decimal
        // part ends at the first '-'.
        const std::size_t a = i;
        while (!done() && (bare_char(s[i]) || s[i] == '+' || s[i] == '.')) ++i;
        const std::string t = s.substr(a, i - a);
        if (t.empty()) return false;
        std::size_t k = 0;
        const bool signed_ = t[0] == '+' || t[0] == '-';
        if (signed_) k = 1;
        const std::string body = t.substr(k);
        if (body == "inf" || body == "nan") {
            v.kind = ConfigValue::Kind::Real;
            v.d = body == "inf" ? HUGE_VAL : NAN;
            if (t[0] == '-') v.d = -v.d;
            return true;
        }
        // Prefixed integers take no sign. A bare "0x" is too short for this branch and fails
        // below, where the 'x' is left over after the 0.
        if (!signed_ && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o' || t[1] == 'b')) {
            static bool (*const kinds[3])(char) = {
                [](char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); },
                [](char c) { return c >= '0' && c <= '7'; }, [](char c) { return c == '0' || c == '1'; }};
            const int which = t[1] == 'x' ? 0 : t[1] == 'o' ? 1 : 2;
            if (!digits_ok(t, 2, t.size(), kinds[which])) return false;
            std::string clean;
            for (std::size_t n = 2; n < t.size(); ++n)
                if (t[n] != '_') clean += t[n];
            // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
            // would otherwise refuse a good number.
            errno = 0;
            char* stop = nullptr;
            const unsigned long long u = std::strtoull(clean.c_str(), &stop, which == 0 ? 16 : which == 1 ? 8 : 2);
            // The value is stored signed, so 0x7FFFFFFFFFFFFFFF is the largest accepted.
            if (errno == ERANGE || u > static_cast<unsigned long long>(INT64_MAX)) return false;
            v = ConfigValue::of_int(static_cast<long long>(u));
            return true;
        }
        // Decimal: an integer part without leading zeros, then perhaps a fraction and an exponent.
        std::size_t p = k;
        while (p < t.size() && (is_digit(t[p]) || t[p] == '_')) ++p;
        // "0" and "0.5" pass because the integer part is a single digit; "007" and "0_1" are
        // refused. digits_ok() runs first and guarantees that t[k] exists.
        if (!digits_ok(t, k, p, is_digit) || (t[k] == '0' && p - k > 1)) return false;
        bool real = false;
        if (p < t.size() && t[p] == '.') {
            const std::size_t f = ++p;
            while (p < t.size() && (is_digit(t[p]) || t[p] == '_')) ++p;
            if (!digits_ok(t, f, p, is_digit)) return false;
            real = true;
        }
        if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
            ++p;
            if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
            const std::size_t e = p;
            while (p < t.size() && (is_digit(t[p]) || t[p] == '_')) ++p;
            if (!digits_ok(t, e, p, is_digit)) return false;
            // An exponent alone makes the number real: 1e3 is stored as 1000.0, not as an integer.
            real = true;
        }
        if (p != t.size()) return false;
        std::string clean;
        for (char c : t)
            if (c != '_') clean += c;
        errno = 0;
        if (real) {
            v.kind = ConfigValue::Kind::Real;
            v.d = std::strtod(clean.c_str(), nullptr);
            return true;
        }
        const long long n = std::strtoll(clean.c_str(), nullptr, 10);
        // An integer beyond 64 bits fails the line rather than being clamped to the limit strtoll
        // returns.
        if (errno == ERANGE) return false;
        v = ConfigValue::of_int(n);
        return true;
    }

    bool word(const char* w) {
        std::size_t n = 0;
        while (w[n]) ++n;
        // The bound on end comes first, so the comparison cannot match characters of the next
        // line.
        if (i + n > end || s.compare(i, n, w) != 0) return false;
        const char after = i + n < end ? s[i + n] : ' ';
        // The word must end here: "trueish" and "true.x" are refused, while "true,", "true]" and
        // "true#" are fine.
        if (bare_char(after) || after == '.' || after == '+') return false;
        i += n;
        return true;
    }

    bool value(ConfigValue& v, int depth) {
        // Arrays and inline tables call back with depth + 1, so this bounds the recursion however
        // many brackets a line holds. The outermost value has depth 0, and depth 8 is the last
        // accepted.
        if (depth > MAX_DEPTH) return false;
        skip_blank();
        const char c = peek();
        if (c == '"' || c == '\'') {
            std::string text;
            if (!(c == '"' ? basic_string(text) : literal_string(text))) return false;
            v = ConfigValue::of_text(std::move(text));
            return true;
        }
        if (c == 't' || c == 'f') {
            if (word("true")) v = ConfigValue::of_bool(true);
            else if (word("false")) v = ConfigValue::of_bool(false);
            else return false;
            return true;
        }
        if (c == '[') return array(v, depth);
        if (c == '{') return inline_table(v, depth);
        // Everything else lands here, inf and nan included. A missing value gives an empty token,
        // which number() refuses.
        return number(v);
    }

    // A list of texts, as the game keeps lists: scalars in their text form, nested ones left out.
    bool array(ConfigValue& v, int depth) {
        ++i;
        std::vector<std::string> list;
        for (;;) {
            skip_blank();
            // Tested before each element, so both [] and a trailing comma as in [1, 2,] are
            // accepted. [1,,2] fails, as value() finds no number at the second comma.
            if (peek() == ']') break;
            ConfigValue e;
            if (!value(e, depth + 1)) return false;
            std::string text;
            // A nested list or table must still parse, or the whole array fails; it just adds
            // nothing: [1, [2], 3] keeps the texts of 1 and 3.
            if (e.kind != ConfigValue::Kind::List && e.kind != ConfigValue::Kind::Table && e.as_text(text))
                list.push_back(std::move(text));
            skip_blank();
            if (peek() == ',') {
                ++i;
                continue;
            }
            if (peek() != ']') return false;
            break;
        }
        ++i;
        v = ConfigValue::of_list(std::move(list));
        return true;
    }

    bool inline_table(ConfigValue& v, int depth) {
        ++i;
        std::vector<std::pair<std::string, ConfigValue>> entries;
        std::unordered_set<std::string> seen;
        skip_blank();
        if (peek() == '}') {
            ++i;
            v = ConfigValue::of_table({});
            return true;
        }
        for (;;) {
            std::string k;
            // After a comma another key is required, so {a = 1,} fails, unlike a trailing comma in
            // an array. A key repeated within one table fails too.
            if (!key(k) || peek() != '=' || !seen.insert(k).second) return false;
            ++i;
            ConfigValue x;
            if (!value(x, depth + 1)) return false;
            entries.emplace_back(std::move(k), std::move(x));
            skip_blank();
            if (peek() == ',') {
                ++i;
                continue;
            }
            if (peek() != '}') return false;
            ++i;
            break;
        }
        v = ConfigValue::of_table(std::move(entries));
        return true;
    }
};

// What one line holds.
struct Read {
    enum class Kind { Blank, Header, Key, Bad } kind = Kind::Bad;
    std::string name;  // the header's, or the key's
    ConfigValue value;
};

// The kind starts as Bad and changes only once the line has been read to its end, so each early
// return reports damage. name may already be filled in then, so callers must look at kind first.
Read read_line(const std::string& s, std::size_t a, std::size_t b) {
    Read r;
    if (!valid_utf8(s, a, b)) return r;
    Line line{s, a, b};
    line.skip_blank();
    // A comment holding a control character is not blank; it falls through to the key branch,
    // which finds no key at '#', and so ends as Bad.
    if (line.rest_is_empty()) {
        r.kind = Read::Kind::Blank;
        return r;
    }
    if (line.peek() == '[') {
        ++line.i;
        if (line.peek() == '[' || !line.key(r.name) || line.peek() != ']') return r;  // arrays of tables: not ours
        ++line.i;
        if (line.rest_is_empty()) r.kind = Read::Kind::Header;
        return r;
    }
    if (!line.key(r.name) || line.peek() != '=') return r;
    ++line.i;
    // rest_is_empty() refuses leftovers after a complete value, as in a = 1 2, and allows a
    // trailing comment.
    if (line.value(r.value, 0) && line.rest_is_empty()) r.kind = Read::Kind::Key;
    return r;
}

// Calls each(a, b) for every line of text, without its line break (LF or CRLF).
template <class F>
bool each_line(const std::string& text, F&& each) {
    std::size_t a = 0;
    // A byte order mark is allowed at the very start.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) a = 3;
    // With <=, text that is empty or ends in a line break yields one last empty line. Then b
    // equals the size, and a = b + 1 ends the loop.
    while (a <= text.size()) {
        std::size_t b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        // The carriage return is dropped only in front of a line feed; one that ends the text
        // stays part of its line.
        const std::size_t end = b > a && text[b - 1] == '\r' && b < text.size() ? b - 1 : b;
        if (!each(a, end)) return false;
        a = b + 1;
    }
    return true;
}
}  // namespace

namespace small_toml {
// All or nothing: out is emptied first and filled only after every line has passed, so a failure
// leaves no half-read settings in it.
bool parse(const std::string& text, Config& out) {
    out = Config{};
    // peek() uses '\0' to mean the end of a line, so text containing that byte is refused before
    // any line is read.
    if (text.find('\0') != std::string::npos) return false;
    Config cfg;
    std::unordered_set<std::string> top;  // names at the top: sections and keys before the first
    std::unordered_set<std::string> keys;
    bool in_section = false;
    std::string section;
    const bool ok = each_line(text, [&](std::size_t a, std::size_t b) {
        Read r = read_line(text, a, b);
        switch (r.kind) {
            case Read::Kind::Bad: return false;
            case Read::Kind::Blank: return true;
            case Read::Kind::Header:
                // A section may appear once, and its name may not repeat a key that stood before
                // the first header.
                if (!top.insert(r.name).second) return false;
                section = r.name;
                in_section = true;
                // Keys need to be unique within their section only, so the same key may return
                // under the next header.
                keys.clear();
                cfg.add_section(section);
                return true;
            case Read::Kind::Key:
                // A key outside any section is someone's note, not damage: read, then left out.
                if (!in_section) return top.insert(r.name).second;
                if (!keys.insert(r.name).second) return false;
                cfg.set(section, r.name, std::move(r.value));
                return true;
        }
        return false;
    });
    // Text that leaves the Config empty also counts as a failure, even if every line was well
    // formed.
    if (!ok || cfg.empty()) return false;
    out = std::move(cfg);
    return true;
}

// Keeps whatever lines can still be read. A bad line that does not resemble a header is skipped
// and the section stays current; keys before the first header are dropped. Unlike parse(), it does
// not refuse repeated sections or keys.
Config salvage(const std::string& text) {
    Config cfg;
    std::string section;  // "" before the first header
    std::size_t line_no = 0;
    each_line(text, [&](std::size_t a, std::size_t b) {
        ++line_no;
        Read r = read_line(text, a, b);
        std::size_t first = a;
        while (first < b && (text[first] == ' ' || text[first] == '\t')) ++first;
        const bool looks_header = first < b && text[first] == '[';
        // A header that lost its opening bracket: "name]" with no key or text in it.
        std::size_t last = b;
        while (last > a && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r')) --last;
        // "audio]" counts, while a broken "size = [1, 2]]" does not, because of its '='. A lone
        // "]" is too short to count.
        const bool headless = r.kind == Read::Kind::Bad && last > a + 1 && text[last - 1] == ']' &&
                              text.substr(a, b - a).find_first_of("=\"'") == std::string::npos;
        if (r.kind == Read::Kind::Header || (r.kind == Read::Kind::Bad && (looks_header || headless))) {
            // A damaged header files its keys under a name of its own, so they stay apart from the others.
            section = r.kind == Read::Kind::Header ? r.name : "";
            if (section.empty()) section = "damaged header on line " + std::to_string(line_no);
            cfg.add_section(section);
        } else if (r.kind == Read::Kind::Key && !section.empty()) {
            cfg.set(section, r.name, std::move(r.value));
        }
        // Returning true whatever the line held keeps each_line() going to the end of the text.
        return true;
    });
    return cfg;
}
}  // namespace small_toml
