#include "shared_limiter.h"

#include <hiredis/hiredis.h>

#include "redis_nodes.h"

namespace {

// One window per key, started by its first request and gone a minute later; a request over the
// allowance learns how long the window has left, in ms.
const char* const COUNT = R"(
local n = redis.call('INCR', KEYS[1])
if n == 1 then redis.call('PEXPIRE', KEYS[1], 60000) end
if n <= tonumber(ARGV[1]) then return 0 end
local left = redis.call('PTTL', KEYS[1])
if left < 0 then redis.call('PEXPIRE', KEYS[1], 60000) left = 60000 end
return left)";

}  // namespace

SharedLimiter::SharedLimiter(RedisNodes& nodes, std::string kind, int per_minute)
    : nodes_(nodes), kind_(std::move(kind)), per_minute_(per_minute) {}

int SharedLimiter::check(const std::string& key, bool* store_failed) {
    if (per_minute_ <= 0) return 0;
    // The key is its own hash tag, so the counts spread over the cluster's masters.
    const std::string k = "skrumble:limit:" + kind_ + ":{" + key + "}";
    try {
        // Not confirmed by a replica: a count lost in a failover costs at most one minute's allowance.
        auto r = nodes_.run(k, {{"EVAL", COUNT, "1", k, std::to_string(per_minute_)}});
        long long left = r[0]->type == REDIS_REPLY_INTEGER ? r[0]->integer : 0;
        return left > 0 ? static_cast<int>((left + 999) / 1000) : 0;
    } catch (const StoreError&) {
        if (store_failed) *store_failed = true;
        return 0;
    }
}
