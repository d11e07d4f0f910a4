#pragma once
#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// Board replies made once and handed out again until the boards change: a board changes only when a
// score arrives or a player is deleted, and it is read far more often than that. Each reply is filed
// under its request target with the store's generation it was made at; a reply of an older generation
// is never handed out. Bounded: when full, it starts afresh.
class ReplyCache {
public:
    explicit ReplyCache(size_t max_entries);

    std::optional<std::string> find(const std::string& target, unsigned long long generation);
    void keep(const std::string& target, unsigned long long generation, std::string body);

    static constexpr size_t MAX_TARGET = 256;  // longer targets are never kept

private:
    struct Entry {
        unsigned long long generation;
        std::string body;
    };
    struct Shard {
        std::mutex mu;
        std::unordered_map<std::string, Entry> entries;
    };
    Shard& shard(const std::string& target);

    size_t per_shard_;
    std::array<Shard, 16> shards_;
};
