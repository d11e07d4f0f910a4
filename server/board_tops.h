#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "score_store.h"

// Each board's top rows, kept per board and length with the board's change counter they were read at,
// and handed out only while the counter still says so: a post to one board leaves the other boards'
// rows in place, and an instance learns of another instance's post from the counter in the store.
class BoardTops {
public:
    using Rows = std::shared_ptr<const std::vector<BoardRow>>;

    std::optional<Rows> find(const std::string& board, int limit, unsigned long long version);
    // version is the counter read before the rows were, so rows newer than it are at worst read again.
    void keep(const std::string& board, int limit, unsigned long long version, std::vector<BoardRow> rows);

    static constexpr std::size_t MAX_KEPT = 1024;  // boards x lengths; a real service has a handful

private:
    struct Entry {
        unsigned long long version = 0;
        Rows rows;
    };
    std::mutex mu_;
    std::unordered_map<std::string, Entry> kept_;
};
