// skrumble-check: plays posted replays for skrumble-board, one at a time, over its stdin and stdout
// (checker_wire.h). It runs under limits it sets itself before reading anything: an address-space
// cap and a CPU-time cap per check; the service also kills it at a wall-clock deadline. It ends when
// the service closes its stdin, so it never outlives the service.
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string_view>

#include "checker_wire.h"
#include "content/rules_version.h"
#include "replay_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define SKRUMBLE_CHECK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKRUMBLE_CHECK_ASAN 1
#endif
#endif

namespace {

const char* const USAGE =
    "usage: skrumble-check [--memory-mb N] [--cpu-seconds N] [--rules]\n"
    "  Plays posted replays for skrumble-board, which starts it; not meant to be run by hand.\n"
    "  --memory-mb N     address space a check may take beyond the program's own (default 64)\n"
    "  --cpu-seconds N   CPU time one check may take (default 10)\n"
    "  --rules           print the rules version it plays and exit\n";

bool to_int(std::string_view s, long long lo, long long hi, long long& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The address space mapped now: the program, its libraries and its start-up heap.
long long mapped_bytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long long pages = 0;
    if (f) {
        if (std::fscanf(f, "%lld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return pages * sysconf(_SC_PAGESIZE);
}

long long cpu_seconds_used() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + 1;
}

// The next check may take cpu seconds more than the checker has used so far; past them the kernel
// sends SIGXCPU, which ends it. Only the soft limit moves, so it can move up again next time.
void limit_cpu(long long cpu) {
    rlimit r{};
    getrlimit(RLIMIT_CPU, &r);
    const rlim_t want = static_cast<rlim_t>(cpu_seconds_used() + cpu);
    r.rlim_cur = r.rlim_max == RLIM_INFINITY ? want : std::min(want, r.rlim_max);
    setrlimit(RLIMIT_CPU, &r);
}

}  // namespace

int main(int argc, char** argv) {
    long long memory_mb = 64, cpu = 10;
    for (int i = 1; i < argc; i += 2) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (a == "--rules") {
            std::cout << RULES_VERSION << "\n";
            return 0;
        }
        long long* dst = a == "--memory-mb" ? &memory_mb : a == "--cpu-seconds" ? &cpu : nullptr;
        if (!dst || i + 1 >= argc || !to_int(argv[i + 1], 1, 1 << 20, *dst)) {
            std::cerr << "skrumble-check: bad switch " << a << "\n" << USAGE;
            return 2;
        }
    }
#ifndef SKRUMBLE_CHECK_ASAN
    // What it maps at start-up plus the check's own allowance: a replay that needs more meets
    // std::bad_alloc here, not in the service.
    rlimit as{};
    as.rlim_cur = as.rlim_max = static_cast<rlim_t>(mapped_bytes() + memory_mb * 1024 * 1024);
    if (setrlimit(RLIMIT_AS, &as) != 0) std::perror("skrumble-check: RLIMIT_AS");
#else
    // AddressSanitizer reserves terabytes of shadow address space up front, so an address-space cap
    // cannot be set under it; such builds rely on the CPU limit and the service's deadline.
    (void)memory_mb;
    (void)mapped_bytes;
#endif
    for (;;) {
        std::optional<std::string> message = checker_wire::read_message(0);
        if (!message) return 0;  // the service has gone, or is stopping
        checker_wire::Request req;
        checker_wire::Answer answer;
        if (!checker_wire::parse_request(*message, req)) {
            answer.verdict = {422, "the check was asked for in a form it does not read", "", ""};
        } else {
            limit_cpu(cpu);
            try {
                answer.verdict = ReplayCheck::check(req.replay, req.date, req.score,
                                                    std::chrono::steady_clock::now() +
                                                        std::chrono::milliseconds(req.budget_ms));
            } catch (const std::bad_alloc&) {
                // What is left of the heap is not worth trusting: answer, then make way for a fresh checker.
                answer.verdict = {422, "the replay needs more memory than a round's check may take", "", ""};
                answer.exits = true;
            }
        }
        message.reset();
        if (!checker_wire::write_all(1, checker_wire::frame(checker_wire::answer_body(answer)))) return 0;
        if (answer.exits) return 0;
    }
}
