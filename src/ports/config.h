#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One typed value of the configuration file. Tables keep their keys in the order they were added.
struct ConfigValue {
    enum class Kind { Int, Real, Bool, Text, List, Table };
    Kind kind = Kind::Int;
    long long i = 0;
    double d = 0.0;
    bool b = false;
    std::string s;
    std::vector<std::string> list;
    std::vector<std::pair<std::string, ConfigValue>> table;

    // Declared, so the member checks wait until the type is complete (clang refuses the implicit one
    // while the table's pairs still name an incomplete ConfigValue).
    ConfigValue() = default;

    static ConfigValue of_int(long long v);
    static ConfigValue of_bool(bool v);
    static ConfigValue of_text(std::string v);
    static ConfigValue of_list(std::vector<std::string> v);
    static ConfigValue of_table(std::vector<std::pair<std::string, ConfigValue>> v);

    // Scalar conversions for values stored with the wrong type; false when nothing sensible comes out.
    bool as_int(long long& out) const;
    bool as_bool(bool& out) const;
    bool as_text(std::string& out) const;
};

// Sections of typed keys, in the order they were set.
class Config {
public:
    using Section = std::vector<std::pair<std::string, ConfigValue>>;

    void set(const std::string& section, const std::string& key, ConfigValue v);
    const ConfigValue* find(const std::string& section, const std::string& key) const;
    bool has_section(const std::string& section) const;
    bool empty() const { return sections_.empty(); }
    const std::vector<std::pair<std::string, Section>>& sections() const { return sections_; }
    // Adds an empty section unless it is there already.
    void add_section(const std::string& name);

    // Typed reads: a missing key, or one whose value cannot be converted, gives def.
    long long get_int(const std::string& section, const std::string& key, long long def) const;
    bool get_bool(const std::string& section, const std::string& key, bool def) const;
    std::string get_text(const std::string& section, const std::string& key, const std::string& def) const;
    // A list of texts; empty when missing or not a list.
    std::vector<std::string> get_list(const std::string& section, const std::string& key) const;
    // The entries of a table; empty when missing or not a table.
    std::vector<std::pair<std::string, ConfigValue>> get_table(const std::string& section,
                                                                const std::string& key) const;

private:
    std::size_t section_index(const std::string& name);
    std::vector<std::pair<std::string, Section>> sections_;
    // Where each section and each key sits, so a file with thousands of them still loads in linear time.
    std::unordered_map<std::string, std::size_t> section_at_;
    std::vector<std::unordered_map<std::string, std::size_t>> key_at_;
};
