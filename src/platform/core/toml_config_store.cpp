/*
 * Keeps Config values as TOML files in one directory and turns them to and from text. Saving goes
 * from Config through to_toml, whose helpers quote and escape, to a synced write. Loading reads
 * the file whole within a size limit and hands the text to parse_toml, while salvage_toml takes
 * what can be recovered from text that may be damaged. The only state is the directory path, fixed
 * in the constructor, so each call works on the files as they are then. Failures come back as
 * return values, not exceptions from the file calls.
 */
#include "platform/core/toml_config_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/toml_salvage.h"

namespace {
// A save is a few kilobytes; anything this big is not ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;

// An empty key is not bare, so key_text writes it as a pair of quotes; TOML has no other way to
// spell it.
bool bare_key(const std::string& k) {
    if (k.empty()) return false;
    for (char c : k)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8_len(const std::string& s, std::size_t i) {
    auto u = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = u(i);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Catches a stray continuation byte, an invalid lead byte, and a sequence cut off by the end
    // of the string before u() would read past it.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((u(i + k) & 0xC0) != 0x80) return 0;
    // Leads C0 and C1 could only encode what fits in one byte. For C0 AF this returns 0, and AF
    // alone fails too, so quoted writes two replacement characters.
    if (n == 2 && c < 0xC2) return 0;
    if (n == 3) {
        unsigned cp = ((c & 0x0Fu) << 12) | ((u(i + 1) & 0x3Fu) << 6) | (u(i + 2) & 0x3Fu);
        // Rejects overlong forms and the surrogate range, neither of which is valid UTF-8.
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    }
    if (n == 4) {
        unsigned cp = ((c & 0x07u) << 18) | ((u(i + 1) & 0x3Fu) << 12) | ((u(i + 2) & 0x3Fu) << 6) | (u(i + 3) & 0x3Fu);
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
    }
    return n;
}

// A TOML basic string; bytes that are not valid UTF-8 become U+FFFD so the file always parses.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = utf8_len(s, i);
        if (n == 0) {
            out += "\\uFFFD";
            // Skips one byte only, so a valid character right after a bad byte is still kept.
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(s, i, n);
            i += n;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

std::string key_text(const std::string& k) { return bare_key(k) ? k : quoted(k); }

// Everything is written on one line, nested tables inline through recursion, so each key stays a
// single line of the file.
std::string value_text(const ConfigValue& v) {
    switch (v.kind) {
        case ConfigValue::Kind::Int: return std::to_string(v.i);
        case ConfigValue::Kind::Bool: return v.b ? "true" : "false";
        case ConfigValue::Kind::Text: return quoted(v.s);
        case ConfigValue::Kind::Real: {
            // NaN is the only value unequal to itself. These cases come before the formatting,
            // whose text for them would otherwise gain a ".0".
            if (v.d != v.d) return "nan";
            if (v.d > 1e308) return "inf";
            if (v.d < -1e308) return "-inf";
            // As an ostream at precision 17 writes it: every double reads back exactly.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.17g", v.d);
            std::string s = buf;
            // Keeps a whole number a float when read back: 3.0 prints as "3" and becomes "3.0",
            // while "1e+20" already has its exponent.
            if (s.find_first_of(".eE") == std::string::npos) s += ".0";
            return s;
        }
        case ConfigValue::Kind::List: {
            std::string out = "[";
            for (std::size_t i = 0; i < v.list.size(); ++i) out += (i ? ", " : "") + quoted(v.list[i]);
            return out + "]";
        }
        case ConfigValue::Kind::Table: {
            if (v.table.empty()) return "{}";
            std::string out = "{ ";
            for (std::size_t i = 0; i < v.table.size(); ++i)
                out += (i ? ", " : "") + key_text(v.table[i].first) + " = " + value_text(v.table[i].second);
            return out + " }";
        }
    }
    return "0";
}

// write may take only part of the data, so this loops from where it stopped. An interrupted call
// is retried; a zero return counts as failure, which rules out spinning forever.
bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename last through a power cut by syncing the directory entry; best effort, with no
// result reported.
void sync_dir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

TomlConfigStore::TomlConfigStore(std::string dir) : dir_(std::move(dir)) {
    // With an empty directory, path would yield "/name" at the filesystem root.
    if (dir_.empty()) dir_ = ".";
    ensure_dir();
}

std::string TomlConfigStore::path(const std::string& name) const { return dir_ + "/" + name; }

bool TomlConfigStore::ensure_dir() {
    std::error_code ec;
    if (std::filesystem::is_directory(dir_, ec)) return true;
    std::filesystem::create_directories(dir_, ec);
    if (ec) std::fprintf(stderr, "skrumble: cannot create the data directory %s: %s\n", dir_.c_str(),
                         ec.message().c_str());
    // The error code decides, not the return value of create_directories, which is also false when
    // the directory already exists.
    return !ec;
}

std::string TomlConfigStore::to_toml(const Config& cfg) {
    std::string out;
    for (const auto& [name, sec] : cfg.sections()) {
        if (!out.empty()) out += "\n";
        out += "[" + key_text(name) + "]\n";
        for (const auto& [k, v] : sec) out += key_text(k) + " = " + value_text(v) + "\n";
    }
    return out;
}

bool TomlConfigStore::read_text(const std::string& name, std::string& text) const {
    const std::string p = path(name);
    std::error_code ec;
    auto size = std::filesystem::file_size(p, ec);
    // Checked before the buffer is sized, so an oversized file is never allocated for. An empty
    // file counts as unreadable.
    if (ec || size == 0 || size > MAX_FILE_BYTES) return false;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    text.resize(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(text.data(), 1, text.size(), f);
    std::fclose(f);
    // A file that shrank while it was read is read as far as it went.
    text.resize(got);
    return got > 0;
}

bool TomlConfigStore::load(const std::string& name, Config& out) {
    out = Config{};
    std::string text;
    return read_text(name, text) && parse(text, out);
}

bool TomlConfigStore::parse(const std::string& text, Config& out) {
    out = Config{};
    if (text.find('\0') != std::string::npos) return false;
    return parse_toml(text, out);
}

// True only when at least something was recovered; an unreadable file and one with nothing usable
// both give false and an empty Config.
bool TomlConfigStore::salvage(const std::string& name, Config& out) {
    out = Config{};
    std::string text;
    if (!read_text(name, text)) return false;
    out = salvage_toml(text);
    return !out.empty();
}

long long TomlConfigStore::modified(const std::string& name) const {
    struct stat st {};
    if (::stat(path(name).c_str(), &st) != 0) return -1;
    // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005. A failed stat gives -1.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

bool TomlConfigStore::write(const std::string& name, const Config& cfg) {
    if (!ensure_dir()) return false;
    const std::string p = path(name);
    const std::string text = to_toml(cfg);
    // O_TRUNC drops the old content at once, so the text is built beforehand.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    // Closed whether or not the write succeeded, and an error reported only here still fails the
    // save; the incomplete file is then removed.
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(p.c_str());
    return ok;
}

bool TomlConfigStore::exists(const std::string& name) const {
    struct stat st {};
    return ::stat(path(name).c_str(), &st) == 0;
}

bool TomlConfigStore::remove(const std::string& name) { return ::unlink(path(name).c_str()) == 0; }

// On POSIX this replaces an existing target in one step. The result tells of the rename alone, not
// of the directory sync.
bool TomlConfigStore::rename(const std::string& from, const std::string& to) {
    bool ok = std::rename(path(from).c_str(), path(to).c_str()) == 0;
    if (ok) sync_dir(dir_);
    return ok;
}

std::string default_data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as its specification asks, and HOME is tried next;
    // "/data" gives "/data/skrumble".
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/skrumble";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/skrumble";
    return "./skrumble-data";
}
