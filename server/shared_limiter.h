#pragma once
#include <string>

class RedisNodes;

// A per-minute allowance kept in Redis (or a Redis Cluster), so every instance sharing the store counts
// against one allowance per key. Each request is one atomic step on the key's own slot. Meant to stand
// behind the in-memory RateLimiter, which turns most floods away before they cost a round trip.
class SharedLimiter {
public:
    // kind names the allowance ("reads", "writes-addr", ...), so two of them never share a count.
    SharedLimiter(RedisNodes& nodes, std::string kind, int per_minute);  // per_minute 0: never limits

    // 0 when the request may go ahead (and is counted), else the seconds to wait. A store that can't be
    // reached lets the request through: the in-memory limit still holds, and the request's own store
    // call meets the same trouble and answers 503.
    int check(const std::string& key, bool* store_failed = nullptr);

private:
    RedisNodes& nodes_;
    std::string kind_;
    int per_minute_;
};
