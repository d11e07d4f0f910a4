#include "board_tops.h"

namespace {
std::string key_of(const std::string& board, int limit) { return board + "/" + std::to_string(limit); }
}  // namespace

std::optional<BoardTops::Kept> BoardTops::latest(const std::string& board, int limit) {
    const std::string key = key_of(board, limit);
    std::lock_guard lock(mu_);
    auto it = kept_.find(key);
    if (it == kept_.end()) return std::nullopt;
    return it->second;
}

void BoardTops::keep(const std::string& board, int limit, unsigned long long version, std::vector<BoardRow> rows) {
    auto shared = std::make_shared<const std::vector<BoardRow>>(std::move(rows));
    const std::string key = key_of(board, limit);
    std::lock_guard lock(mu_);
    if (kept_.size() >= MAX_KEPT && !kept_.count(key)) kept_.clear();
    // Whichever reader keeps last wins: rows filed under an older count are simply read again, and a
    // counter that starts over (a store emptied) never leaves a board without kept rows.
    kept_[key] = Kept{version, std::move(shared)};
}
