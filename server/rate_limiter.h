#pragma once
#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

// Counts requests per key in one-minute windows. A key over its allowance is
// told how many seconds remain until its window ends. A check costs the same
// however many keys there are: windows are dropped in the order they began, a
// few per check, never by sweeping a map.
class RateLimiter {
public:
    explicit RateLimiter(int per_minute);  // 0: never limits

    // 0 when the request may go ahead (and is counted), else the seconds to wait.
    int check(const std::string& key);
    int check(const std::string& key, long long now_ms);

    // Keys held now, ended windows not yet dropped included (for tests and benchmarks).
    std::size_t keys() const;

private:
    struct Window {
        long long start_ms = 0;
        int count = 0;
    };
    // A window in the order windows began. The key is the map node's own, which stays put
    // until this very entry drops it.
    struct Began {
        const std::string* key;
        long long start_ms;
    };
    struct Shard {
        mutable std::mutex mu;
        std::unordered_map<std::string, Window> windows;
        std::deque<Began> order;
    };
    int per_minute_;
    std::array<Shard, 16> shards_;
};
