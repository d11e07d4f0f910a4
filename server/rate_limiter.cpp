#include "rate_limiter.h"

#include <chrono>
#include <functional>

namespace {
constexpr long long MINUTE_MS = 60000;
// Windows dropped per check at most: more than the one a check can add, so ended windows never
// pile up, and few enough that no single request pays for a crowd's expiry.
constexpr int DROPS_PER_CHECK = 2;
}  // namespace

RateLimiter::RateLimiter(int per_minute) : per_minute_(per_minute) {}

int RateLimiter::check(const std::string& key) {
    using namespace std::chrono;
    return check(key, duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int RateLimiter::check(const std::string& key, long long now_ms) {
    if (per_minute_ <= 0) return 0;
    Shard& s = shards_[std::hash<std::string>{}(key) % shards_.size()];
    std::lock_guard lock(s.mu);
    // The oldest windows first. An entry whose key has begun a newer window since is only an
    // old mark: the newer entry, further back, drops the key when its own time comes.
    for (int i = 0; i < DROPS_PER_CHECK && !s.order.empty(); ++i) {
        const Began& b = s.order.front();
        if (now_ms - b.start_ms < MINUTE_MS) break;
        auto it = s.windows.find(*b.key);
        if (it != s.windows.end() && it->second.start_ms == b.start_ms) s.windows.erase(it);
        s.order.pop_front();
    }
    auto [it, fresh] = s.windows.try_emplace(key);
    Window& w = it->second;
    if (fresh || now_ms - w.start_ms >= MINUTE_MS) {
        w = Window{now_ms, 0};
        s.order.push_back({&it->first, now_ms});
    }
    if (w.count >= per_minute_) return static_cast<int>((w.start_ms + MINUTE_MS - now_ms + 999) / 1000);
    ++w.count;
    return 0;
}

std::size_t RateLimiter::keys() const {
    std::size_t n = 0;
    for (const Shard& s : shards_) {
        std::lock_guard lock(s.mu);
        n += s.windows.size();
    }
    return n;
}
