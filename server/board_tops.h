#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "score_store.h"

// Each board's top rows, kept per board and length with the board's change counter they were read at.
// A read hands the store the kept counter and gets the rows again only when the board's counter has
// moved: a post to one board leaves the other boards' rows in place, and an instance learns of another
// instance's post from the counter in the store.
class BoardTops {
public:
    struct Kept {
        unsigned long long version = 0;
        std::shared_ptr<const std::vector<BoardRow>> rows;
    };

    std::optional<Kept> latest(const std::string& board, int limit);
    // version is the counter read with the rows, in the same step.
    void keep(const std::string& board, int limit, unsigned long long version, std::vector<BoardRow> rows);

    static constexpr std::size_t MAX_KEPT = 1024;  // boards x lengths; a real service has a handful

private:
    std::mutex mu_;
    std::unordered_map<std::string, Kept> kept_;
};
