#pragma once
#include <string>

#include "platform/core/toml_config_store.h"

// The same TOML files as the desktop, in a directory that lives in the browser's IndexedDB. The
// page loads it before the game starts; every change is written back after the frame that made
// it, so a save and its backup reach IndexedDB together.
class WebConfigStore final : public ConfigStore {
public:
    explicit WebConfigStore(std::string dir) : files_(std::move(dir)) {}

    bool load(const std::string& name, Config& out) override { return files_.load(name, out); }
    bool write(const std::string& name, const Config& cfg) override { return changed(files_.write(name, cfg)); }
    bool exists(const std::string& name) const override { return files_.exists(name); }
    bool remove(const std::string& name) override { return changed(files_.remove(name)); }
    bool rename(const std::string& from, const std::string& to) override { return changed(files_.rename(from, to)); }
    bool salvage(const std::string& name, Config& out) override { return files_.salvage(name, out); }
    long long modified(const std::string& name) const override { return files_.modified(name); }

    // Writes the directory back to IndexedDB when anything changed since the last time.
    void persist_if_changed();
    // Writes it back now.
    void persist();

private:
    TomlConfigStore files_;
    bool dirty_ = false;

    bool changed(bool ok) {
        dirty_ = true;
        return ok;
    }
};
