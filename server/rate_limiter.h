#pragma once
#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

// Counts requests per key in one-minute windows. A key over its allowance is
// told how many seconds remain until its window ends.
class RateLimiter {
public:
    explicit RateLimiter(int per_minute);  // 0: never limits

    // 0 when the request may go ahead (and is counted), else the seconds to wait.
    int check(const std::string& key);
    int check(const std::string& key, long long now_ms);

private:
    struct Window {
        long long start_ms = 0;
        int count = 0;
    };
    struct Shard {
        std::mutex mu;
        std::unordered_map<std::string, Window> windows;
    };
    int per_minute_;
    std::array<Shard, 16> shards_;
};
