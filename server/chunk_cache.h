#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// Pieces of files in one bounded cache shared by every reply that streams them: a hundred slow readers
// of one large file hold one copy of each piece between them, and the service never holds a file whole.
class ChunkCache {
public:
    static constexpr size_t PIECE = 64 * 1024;
    explicit ChunkCache(size_t max_bytes);

    // The piece of the file starting at offset (a multiple of PIECE), read from disk when it is not
    // held. tag names the file's version (size and time): a file that no longer matches it gives
    // nullptr, as does one that can't be read.
    std::shared_ptr<const std::string> piece(const std::string& file, const std::string& tag, unsigned long long offset);

    // "size-mtime" of a file as it is now, in hexadecimal; "" when it can't be looked at.
    static std::string tag_of(const std::string& file, unsigned long long* size = nullptr, long long* mtime_s = nullptr);

private:
    using Key = std::string;
    struct Held {
        std::shared_ptr<const std::string> bytes;
        std::list<Key>::iterator at;
    };
    const size_t max_bytes_;
    std::mutex mu_;
    std::list<Key> order_;  // most recently used first
    std::unordered_map<Key, Held> held_;
    size_t bytes_ = 0;
};
