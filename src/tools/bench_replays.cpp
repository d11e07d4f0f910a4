/*
 * Each copy is a forked child that runs the session and sends its frames back through a pipe: a
 * 64-bit count, then the raw frame bytes. The parent reads them before it waits for the child,
 * since a child blocked on a full pipe would never exit. Raw bytes suit both ends because they run
 * the same program, but PlayFrame must hold no pointers.
 */
#include "tools/bench_replays.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace {
bool write_all(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        if (put <= 0) return false;
        p += put;
        n -= static_cast<size_t>(put);
    }
    return true;
}

bool read_all(int fd, void* data, size_t n) {
    char* p = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t got = read(fd, p, n);
        // Zero means the writer closed before n bytes came, so a short message fails.
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

std::vector<PlayFrame> replay_once(const std::function<std::vector<PlayFrame>()>& play) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Empties the buffers before the fork, so the child inherits no pending text from the parent.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const std::vector<PlayFrame> frames = play();
        const uint64_t n = frames.size();
        const bool sent = write_all(fds[1], &n, sizeof n) && write_all(fds[1], frames.data(), n * sizeof(PlayFrame));
        std::fflush(stdout);
        _exit(sent ? 0 : 1);
    }
    // The parent must drop its own write end, or a child that dies early would leave read_all
    // waiting for an end of file that never comes.
    close(fds[1]);
    std::vector<PlayFrame> frames;
    uint64_t n = 0;
    // A copy plays a few rounds at most: tens of thousands of frames.
    constexpr uint64_t MOST_FRAMES = 10'000'000;
    if (read_all(fds[0], &n, sizeof n) && n <= MOST_FRAMES) {
        frames.resize(static_cast<size_t>(n));
        if (!read_all(fds[0], frames.data(), frames.size() * sizeof(PlayFrame))) frames.clear();
    }
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) frames.clear();
    return frames;
}
}  // namespace

std::vector<std::vector<PlayFrame>> replay_bench(int copies, const std::function<std::vector<PlayFrame>()>& play) {
    std::vector<std::vector<PlayFrame>> out;
    for (int k = 0; k < copies; ++k) {
        std::vector<PlayFrame> frames = replay_once(play);
        if (!frames.empty()) out.push_back(std::move(frames));
    }
    return out;
}
