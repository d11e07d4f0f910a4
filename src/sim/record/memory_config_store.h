/*
 * Implements the ConfigStore interface on a map from file name to Config, so saves made through it
 * last only as long as the object. The map is public, so its owner can fill or inspect the files
 * directly.
 */
#pragma once
#include <map>
#include <string>

#include "ports/config_store.h"

// Configuration files kept in memory: a replayed round loads and saves without touching a disk.
class MemoryConfigStore final : public ConfigStore {
public:
    bool load(const std::string& name, Config& out) override {
        auto it = files.find(name);
        out = it == files.end() ? Config{} : it->second;
        // A stored but empty configuration loads as false, the same as a missing one, although
        // exists says true for it. Either way out is overwritten.
        return it != files.end() && !out.empty();
    }
    bool write(const std::string& name, const Config& cfg) override {
        files[name] = cfg;
        return true;
    }
    bool exists(const std::string& name) const override { return files.count(name) > 0; }
    bool remove(const std::string& name) override { return files.erase(name) > 0; }
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(from);
        return true;
    }
    std::map<std::string, Config> files;
};
