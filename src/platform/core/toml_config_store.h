#pragma once
#include <string>

#include "ports/config_store.h"

// Configuration files as TOML in a directory that is created on first use.
class TomlConfigStore : public ConfigStore {
public:
    explicit TomlConfigStore(std::string dir);

    bool load(const std::string& name, Config& out) override;
    bool write(const std::string& name, const Config& cfg) override;
    bool exists(const std::string& name) const override;
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool salvage(const std::string& name, Config& out) override;
    long long modified(const std::string& name) const override;

    const std::string& dir() const { return dir_; }
    // The TOML text of cfg, keys in the order they were set.
    static std::string to_toml(const Config& cfg);
    // Reads a whole file's text; false when it does not parse or holds no section.
    static bool parse(const std::string& text, Config& out);

private:
    std::string path(const std::string& name) const;
    bool ensure_dir();
    bool read_text(const std::string& name, std::string& text) const;

    std::string dir_;
};

// Where save files live when no directory is given: $XDG_DATA_HOME/skrumble or ~/.local/share/skrumble.
std::string default_data_dir();
