#include "rate_limiter.h"

#include <chrono>
#include <functional>

namespace {
constexpr long long MINUTE_MS = 60000;
constexpr size_t PRUNE_AT = 50000;  // keys per shard before old windows are swept out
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
    if (s.windows.size() >= PRUNE_AT) std::erase_if(s.windows, [&](const auto& kv) { return now_ms - kv.second.start_ms >= MINUTE_MS; });
    Window& w = s.windows[key];
    if (w.count == 0 || now_ms - w.start_ms >= MINUTE_MS) w = Window{now_ms, 0};
    if (w.count >= per_minute_) return static_cast<int>((w.start_ms + MINUTE_MS - now_ms + 999) / 1000);
    ++w.count;
    return 0;
}
