/*
 * Serves file contents in PIECE-sized blocks, keeping recently used ones in memory up to a byte
 * limit. A caller gets a version tag from tag_of and passes it with each offset to piece, which
 * answers from the map or reads the disk. The map and the recency list change together under one
 * mutex, each entry holding its own place in the list.
 */
#include "chunk_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {
std::string tag_from(const struct stat& st) {
    char buf[64];
    // Size, then modification time in nanoseconds: 65536 bytes modified at second 1 gives
    // "10000-3b9aca00".
    std::snprintf(buf, sizeof buf, "%llx-%llx", static_cast<unsigned long long>(st.st_size),
                  static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                      static_cast<unsigned long long>(st.st_mtim.tv_nsec));
    return buf;
}
}  // namespace

ChunkCache::ChunkCache(size_t max_bytes) : max_bytes_(max_bytes) {}

std::string ChunkCache::tag_of(const std::string& file, unsigned long long* size, long long* mtime_s) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return "";
    if (size) *size = static_cast<unsigned long long>(st.st_size);
    if (mtime_s) *mtime_s = st.st_mtim.tv_sec;
    return tag_from(st);
}

std::shared_ptr<const std::string> ChunkCache::piece(const std::string& file, const std::string& tag,
                                                     unsigned long long offset) {
    if (offset % PIECE != 0) return nullptr;
    Key key = tag + "@" + std::to_string(offset) + "@" + file;
    {
        std::lock_guard lock(mu_);
        if (auto it = held_.find(key); it != held_.end()) {
            // Splicing moves the node without invalidating the iterator stored in the entry.
            order_.splice(order_.begin(), order_, it->second.at);
            return it->second.bytes;
        }
    }
    // Read outside the lock: two readers missing at once both read, and one copy is kept.
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::string tag_now;
    auto bytes = std::make_shared<std::string>(PIECE, '\0');
    ssize_t got = 0;
    // Checked on the open descriptor, so the tag and the bytes come from the same file even if the
    // path is replaced meanwhile.
    if (fstat(fd, &st) == 0) tag_now = tag_from(st);
    if (tag_now == tag) {
        for (ssize_t n; got < static_cast<ssize_t>(PIECE); got += n) {
            n = pread(fd, bytes->data() + got, PIECE - static_cast<size_t>(got), static_cast<off_t>(offset) + got);
            if (n <= 0) break;
        }
    }
    close(fd);
    if (tag_now != tag || got <= 0) return nullptr;
    bytes->resize(static_cast<size_t>(got));
    std::lock_guard lock(mu_);
    // Inserting again would leave a second list node for the key and count its bytes twice.
    if (auto it = held_.find(key); it != held_.end()) return it->second.bytes;
    order_.push_front(key);
    held_[key] = Held{bytes, order_.begin()};
    bytes_ += bytes->size();
    // A piece bigger than the whole limit evicts even itself; the caller's shared pointer still
    // keeps it alive.
    while (bytes_ > max_bytes_ && !order_.empty()) {
        auto last = held_.find(order_.back());
        bytes_ -= last->second.bytes->size();
        held_.erase(last);
        order_.pop_back();
    }
    return bytes;
}
