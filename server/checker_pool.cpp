/*
 * Keeps up to size_ checker processes and has them play posted replays, so a replay that crashes
 * or runs too long takes down a checker and not the service. check() takes a checker, exchanges
 * one request and answer with it over pipes, then gives it back or retires it and starts another.
 * mu_ guards idle_, live_, starting_ and stopping_; slow work such as spawning and the exchange
 * runs outside it. A process id stays in live_ until it is reaped under mu_, which keeps stop()
 * from signalling a reused id.
 */
#include "checker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "checker_wire.h"
#include "content/rules_version.h"
#include "sim/record/replay_codec.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Past its own budget a checker answers by itself; this much later it is killed.
constexpr auto GRACE = std::chrono::milliseconds(1000);

// Rounds down, and gives 0 once the deadline has passed, so poll looks once without waiting. The
// cap keeps the value within poll's int.
int ms_left(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

// 503 says nothing about the replay, so the same post may be sent again; beyond_limits answers
// 422, a verdict on the replay itself.
ReplayCheck::Verdict busy() { return {503, "too many scores are being checked, try again in a minute", "", ""}; }

ReplayCheck::Verdict beyond_limits(const char* what) {
    return {422, std::string("the replay cannot be played ") + what, "", ""};
}

}  // namespace

std::string CheckerPool::default_program() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the bare name is used. Neither access nor posix_spawn searches
    // PATH, so it then means a file in the working directory.
    return ec ? std::string("skrumble-check") : (self.parent_path() / "skrumble-check").string();
}

CheckerPool::CheckerPool(std::map<int, std::string> programs, int size, CheckerLimits limits)
    : programs_(std::move(programs)), size_(std::max(1, size)), limits_(limits) {
    // A checker that dies while it is being written to must not take the service with it.
    signal(SIGPIPE, SIG_IGN);
    // check() and the lines below take the last entry of the map, which needs at least one.
    if (programs_.empty()) throw std::runtime_error("no checker program");
    for (const auto& [rules, program] : programs_)
        if (access(program.c_str(), X_OK) != 0)
            throw std::runtime_error("no checker program " + program + " for rules " + std::to_string(rules));
    // The map is sorted, so its last key is the newest version. All places start with it; checkers
    // for older rules are started when a post needs one.
    const int newest = programs_.rbegin()->first;
    for (int i = 0; i < size_; ++i) {
        Checker c;
        if (!spawn(newest, c)) {
            // The destructor does not run when a constructor throws, so the checkers already
            // started must be ended here.
            stop();
            throw std::runtime_error("cannot start the checker " + programs_.at(newest));
        }
        std::lock_guard lock(mu_);
        live_[c.pid] = newest;
        idle_[newest].push_back(c);
    }
}

CheckerPool::~CheckerPool() { stop(); }

std::vector<int> CheckerPool::rules() const {
    std::vector<int> out;
    for (const auto& p : programs_) out.push_back(p.first);
    return out;
}

// Starts one checker with its stdin and stdout on two new pipes. It touches neither live_ nor
// idle_: the caller records the process. c is set only on success, and a failure closes every pipe
// end.
bool CheckerPool::spawn(int rules, Checker& c) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return false;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // dup2 clears close-on-exec on the copies, so descriptors 0 and 1 survive the exec while the
    // original pipe ends close.
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    // Nothing of the service's (its sockets, the store) is the checker's to hold.
    posix_spawn_file_actions_addclosefrom_np(&fa, 3);
#endif
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, and the pool ignores SIGPIPE. SIGXCPU has to
    // have its default action, or the CPU limit would not end the checker.
    for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGXCPU}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&at, &none);
    posix_spawnattr_setsigdefault(&at, &defaults);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const std::string& program = programs_.at(rules);
    const std::string memory = std::to_string(limits_.memory_mb), cpu = std::to_string(limits_.cpu_seconds);
    const char* argv[] = {program.c_str(), "--memory-mb", memory.c_str(), "--cpu-seconds", cpu.c_str(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, &at, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    // The service must drop the checker's ends: while it held out[1] itself, reading would never
    // see end of file after the checker died.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        std::cerr << "skrumble-board: cannot start the checker " << program << ": " << std::strerror(rc) << "\n";
        close(in[1]);
        close(out[0]);
        return false;
    }
    // Only the service's ends become non-blocking, so exchange() can keep its deadline; the
    // checker's ends still block.
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    c = {pid, in[1], out[0]};
    ++started_;
    return true;
}

// Finds a checker for these rules: an idle one, else a new one in a free place, else a new one in
// place of an idle checker of other rules. Returns false when all places are busy, when stopping,
// or when the start fails. The caller then owns c and must give or retire it.
bool CheckerPool::take(int rules, Checker& c) {
    Checker spare;
    {
        std::lock_guard lock(mu_);
        if (stopping_) return false;
        auto& mine = idle_[rules];
        if (!mine.empty()) {
            c = mine.back();
            mine.pop_back();
            return true;
        }
        // Starts under way count too, or two threads could both claim the last place: with size 4,
        // three live and one starting is full.
        if (static_cast<int>(live_.size()) + starting_ >= size_) {
            // All started: an idle checker of other rules makes room for one of these.
            for (auto& [r, list] : idle_)
                if (!list.empty()) {
                    spare = list.back();
                    list.pop_back();
                    break;
                }
            if (spare.pid < 0) return false;
        }
        ++starting_;  // its place, held while it starts
    }
    if (spare.pid >= 0) {
        // The spare is out of idle_, so no other thread can hand it out or reap it, and its id is
        // still valid here.
        kill(spare.pid, SIGKILL);
        std::lock_guard lock(mu_);
        waitpid(spare.pid, nullptr, 0);
        live_.erase(spare.pid);
        close(spare.to);
        close(spare.from);
    }
    const bool ok = spawn(rules, c);
    std::lock_guard lock(mu_);
    --starting_;
    if (!ok) return false;
    live_[c.pid] = rules;
    if (stopping_) kill(c.pid, SIGKILL);  // stop() came meanwhile; the check finds it dead
    return true;
}

// Only for a checker whose answer was read to its last byte; anything left in the pipe would be
// taken for the next answer.
void CheckerPool::give(int rules, Checker c) {
    std::lock_guard lock(mu_);
    idle_[rules].push_back(c);
}

// Ends a checker, frees its place and returns its wait status. If it had already died, the kill
// changes nothing and the status still shows the first cause, which check() looks at for SIGXCPU.
int CheckerPool::retire(int rules, Checker& c) {
    int status = 0;
    kill(c.pid, SIGKILL);
    {
        // Reaped under the lock, so stop() never signals a process id the system has handed on.
        std::lock_guard lock(mu_);
        waitpid(c.pid, &status, 0);
        live_.erase(c.pid);
    }
    close(c.to);
    close(c.from);
    c = {};
    // Another takes its place, so the next post finds one warm.
    Checker fresh;
    // take() may hand back one that is already idle, which then simply returns to the list. While
    // stopping it returns false and nothing is started.
    if (take(rules, fresh)) give(rules, fresh);
    return status;
}

CheckerPool::Trouble CheckerPool::exchange(const Checker& c, const std::string& request, std::string& answer) const {
    // One deadline covers both sending and receiving, and each poll gets what is left of it, so a
    // checker that trickles bytes gains no time.
    const Clock::time_point until = Clock::now() + limits_.budget + GRACE;
    std::size_t sent = 0;
    while (sent < request.size()) {
        pollfd p{c.to, POLLOUT, 0};
        const int n = poll(&p, 1, ms_left(until));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Trouble::Late;
        const ssize_t w = write(c.to, request.data() + sent, request.size() - sent);
        if (w < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // With SIGPIPE ignored, writing to a dead checker fails with an error here; check() may
        // try such a post once more.
        if (w <= 0) return Trouble::Write;
        sent += static_cast<std::size_t>(w);
    }
    std::string got;
    char buf[4096];
    for (;;) {
        // An answer is a 4-byte length and then the body: for a length of 10 it is complete at 14
        // bytes. A length above the maximum is refused before more is gathered, and bytes past the
        // end mean the two sides are out of step.
        if (got.size() >= 4) {
            const uint32_t len = checker_wire::length_of(reinterpret_cast<const unsigned char*>(got.data()));
            if (len > checker_wire::MAX_MESSAGE) return Trouble::Died;
            if (got.size() == 4 + len) {
                answer = got.substr(4);
                return Trouble::None;
            }
            if (got.size() > 4 + len) return Trouble::Died;
        }
        pollfd p{c.from, POLLIN, 0};
        const int n = poll(&p, 1, ms_left(until));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Trouble::Late;
        const ssize_t r = read(c.from, buf, sizeof buf);
        if (r < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // 0 is end of file: the checker exited before its answer was complete.
        if (r <= 0) return Trouble::Died;
        got.append(buf, static_cast<std::size_t>(r));
    }
}

ReplayCheck::Verdict CheckerPool::check(const std::string& replay, const std::string& date, long long score) {
    int rules = replay_rules_of(replay);
    // Bytes that are no replay at all go to the newest rules' checker, which says what is wrong with them.
    if (rules < 0) rules = programs_.rbegin()->first;
    if (!programs_.count(rules)) {
        ++rules_refused_;
        ++refused_;
        return {422,
                "the replay was played under rules " + std::to_string(rules) +
                    ", which this service does not play: update the game to post",
                "rules", ""};
    }
    // Built once, as a second attempt sends the same bytes.
    const std::string request = checker_wire::frame(checker_wire::request_body(
        {date, score, static_cast<long long>(limits_.budget.count()), replay}));
    // Counts this check as running until the function returns, whichever way it leaves.
    struct Running {
        std::atomic<int>& n;
        explicit Running(std::atomic<int>& r) : n(r) { ++n; }
        ~Running() { --n; }
    } running(running_);
    for (int attempt = 0;; ++attempt) {
        Checker c;
        if (!take(rules, c)) {
            ++busy_;
            return busy();
        }
        std::string body;
        const Trouble t = exchange(c, request, body);
        checker_wire::Answer a;
        if (t == Trouble::None && checker_wire::parse_answer(body, a)) {
            // A checker that says it exits must not go back to the idle list, where the next post
            // would find it dead.
            if (a.exits)
                retire(rules, c);
            else
                give(rules, c);
            ++run_;
            // The checker's 503 becomes a 422, because sending the same replay again would only
            // run out of time again.
            if (a.verdict.status == 503) {
                // Out of its own budget: a round no honest game takes that long to play.
                ++timed_out_;
                ++refused_;
                return beyond_limits("within the time a check may take");
            }
            ++(a.verdict.status == 200 ? accepted_ : refused_);
            if (a.exits) ++failed_;
            return a.verdict;
        }
        const int status = retire(rules, c);
        {
            std::lock_guard lock(mu_);
            // stop() kills busy checkers as well, so a death while stopping says nothing about the
            // replay and gets the 503.
            if (stopping_) {
                ++busy_;
                return busy();
            }
        }
        // A checker that died while idle could not take the request: the post is not to blame.
        if (t == Trouble::Write && attempt == 0) continue;
        ++run_;
        ++refused_;
        // Late covers the wall clock, SIGXCPU the CPU limit. Other failures, such as a crash or an
        // unreadable answer, count as failed below.
        if (t == Trouble::Late || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)) {
            ++timed_out_;
            return beyond_limits("within the time a check may take");
        }
        ++failed_;
        return beyond_limits("within the memory and time a check may take");
    }
}

// Can be called again: the idle lists are then empty. It does not wait for checks in progress;
// their own threads reap those checkers in retire(), and take() hands out no more.
void CheckerPool::stop() {
    std::lock_guard lock(mu_);
    stopping_ = true;
    for (const auto& [pid, rules] : live_) kill(pid, SIGKILL);
    // The idle ones are nobody's: reap them now. The busy ones' checks see them die and reap them.
    for (auto& [rules, list] : idle_) {
        for (Checker& c : list) {
            waitpid(c.pid, nullptr, 0);
            live_.erase(c.pid);
            close(c.to);
            close(c.from);
        }
        list.clear();
    }
}

// The figures overlap: refused includes posts turned away for their rules version, which no
// checker ran, so accepted plus refused can exceed run.
CheckerPool::Counts CheckerPool::counts() const {
    Counts n;
    n.checks_run = run_;
    n.checks_accepted = accepted_;
    n.checks_refused = refused_;
    n.checks_timed_out = timed_out_;
    n.checks_failed = failed_;
    n.checks_busy = busy_;
    n.checks_rules = rules_refused_;
    n.checkers_started = started_;
    n.capacity = size_;
    n.running = running_;
    return n;
}
