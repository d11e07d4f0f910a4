// Any bytes as save.cfg: parsing and salvage never crash, and what either keeps writes back as a file
// that parses to the same keys. (The parser keeps keys sorted, so text compares after one more trip.)
// The web build's small reader reads nothing toml++ refuses, and what it reads, toml++ reads alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/small_toml.h"
#include "platform/core/toml_config_store.h"
#include "platform/core/toml_salvage.h"

namespace {
std::size_t keys(const Config& c) {
    std::size_t n = 0;
    for (const auto& entry : c.sections()) n += 1 + entry.second.size();
    return n;
}

void round_trip(const Config& cfg) {
    if (cfg.empty()) return;
    Config once, twice;
    if (!TomlConfigStore::parse(TomlConfigStore::to_toml(cfg), once)) std::abort();
    if (keys(once) != keys(cfg)) std::abort();
    const std::string text = TomlConfigStore::to_toml(once);
    if (!TomlConfigStore::parse(text, twice) || TomlConfigStore::to_toml(twice) != text) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Config cfg;
    const bool full = TomlConfigStore::parse(text, cfg);
    if (full) round_trip(cfg);
    round_trip(salvage_toml(text));
    Config small;
    if (text.find('\0') == std::string::npos && small_toml::parse(text, small)) {
        // Both in toml++'s order: written and read once more.
        Config sorted;
        if (!full || !TomlConfigStore::parse(TomlConfigStore::to_toml(small), sorted)) std::abort();
        if (TomlConfigStore::to_toml(sorted) != TomlConfigStore::to_toml(cfg)) std::abort();
    }
    round_trip(small_toml::salvage(text));
    return 0;
}
