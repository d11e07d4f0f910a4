#pragma once
#include <string>

#include "ports/config.h"

// Configuration files in one directory, addressed by file name.
class ConfigStore {
public:
    virtual ~ConfigStore() = default;
    // False when the file is missing, empty or cannot be parsed; out is then left empty.
    virtual bool load(const std::string& name, Config& out) = 0;
    // Writes the whole file and flushes it to disk; false when that did not fully succeed.
    virtual bool write(const std::string& name, const Config& cfg) = 0;
    virtual bool exists(const std::string& name) const = 0;
    virtual bool remove(const std::string& name) = 0;
    // Replaces to when it exists.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // What still reads from a file that does not load; false when nothing does.
    virtual bool salvage(const std::string& name, Config& out) {
        (void)name;
        out = Config{};
        return false;
    }
    // When the file was last written, in nanoseconds of the file clock; -1 when it is missing.
    virtual long long modified(const std::string& name) const {
        (void)name;
        return -1;
    }
};
