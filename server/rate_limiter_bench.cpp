// What one rate-limit check costs with few or very many client keys: every request from a new
// key (a proxy passing on a new X-Forwarded-For each time), the clock running so windows expire.
// Prints one JSON line per key count. scripts/limiter-bench.sh builds and runs it optimised.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rate_limiter.h"

namespace {
using Clock = std::chrono::steady_clock;

void run(std::size_t keys, std::size_t requests, long long requests_per_second) {
    RateLimiter limiter(20);
    // keys >= requests: every request from a key never seen before.
    std::vector<std::string> names(keys);
    for (std::size_t i = 0; i < keys; ++i) names[i] = "10." + std::to_string(i >> 16) + "." +
                                                     std::to_string((i >> 8) & 255) + "." + std::to_string(i & 255);
    std::vector<long long> ns(requests);
    long long limited = 0;
    unsigned long long mix = 0x9e3779b97f4a7c15ull;
    for (std::size_t r = 0; r < requests; ++r) {
        // Keys in a scrambled order, so each shard's map is used as a flood would use it.
        mix = mix * 6364136223846793005ull + 1442695040888963407ull;
        const std::string& key = keys >= requests ? names[r] : names[(r + (mix >> 40)) % keys];
        const long long now_ms = static_cast<long long>(r) * 1000 / requests_per_second;
        auto t0 = Clock::now();
        limited += limiter.check(key, now_ms) != 0;
        ns[r] = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
    }
    long long total = 0;
    for (long long v : ns) total += v;
    std::sort(ns.begin(), ns.end());
    std::printf("{\"event\":\"limiter-bench\",\"keys\":%zu,\"requests\":%zu,\"requests_per_second\":%lld,"
                "\"mean_ns\":%.1f,\"p99_ns\":%lld,\"max_ns\":%lld,\"limited\":%lld}\n",
                keys, requests, requests_per_second, static_cast<double>(total) / static_cast<double>(requests),
                ns[requests * 99 / 100], ns.back(), limited);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    // The simulated request rate decides how many keys are live at once: at 20,000 a second a
    // minute's window holds over a million.
    long long rate = argc > 1 ? std::atoll(argv[1]) : 20000;
    if (rate <= 0) {
        std::fprintf(stderr, "usage: skrumble_limiter_bench [REQUESTS_PER_SECOND]\n");
        return 2;
    }
    for (std::size_t keys : {100ul, 100000ul}) run(keys, 3000000, rate);
    run(1000000, 1000000, rate);
    return 0;
}
