/*
 * Spreads replies over 16 shards by the hash of their target, each with its own lock, so threads
 * contend only within a shard.
 */
#include "reply_cache.h"

#include <algorithm>
#include <functional>

// At least one entry a shard: 100 gives 6 each, and 0 still gives 1.
ReplyCache::ReplyCache(size_t max_entries) : per_shard_(std::max<size_t>(1, max_entries / 16)) {}

ReplyCache::Shard& ReplyCache::shard(const std::string& target) {
    return shards_[std::hash<std::string>{}(target) % shards_.size()];
}

std::optional<std::string> ReplyCache::find(const std::string& target, unsigned long long generation) {
    if (target.size() > MAX_TARGET) return std::nullopt;
    Shard& s = shard(target);
    std::lock_guard lock(s.mu);
    auto it = s.entries.find(target);
    // A newer entry misses too: only the very generation asked for will do.
    if (it == s.entries.end() || it->second.generation != generation) return std::nullopt;
    return it->second.body;
}

void ReplyCache::keep(const std::string& target, unsigned long long generation, std::string body) {
    if (target.size() > MAX_TARGET) return;
    Shard& s = shard(target);
    std::lock_guard lock(s.mu);
    // Only this shard is emptied, and only for a new target; a kept one is replaced in place.
    if (s.entries.size() >= per_shard_ && !s.entries.count(target)) s.entries.clear();
    auto& e = s.entries[target];
    // A slow reader of an older generation must not overwrite a newer reply.
    if (e.body.empty() || generation >= e.generation) e = Entry{generation, std::move(body)};
}
