#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One line of a board as the game shows it.
struct BoardRow {
    long long rank = 0;
    std::string name;
    long long score = 0;
    bool you = false;
    // The player's id: a credential for deleting their scores, so it never goes out in a reply.
    std::string player;
};

// A day's board: the top rows, how many players, and the asking player's row.
struct BoardView {
    std::vector<BoardRow> top;
    long long total = 0;
    std::optional<BoardRow> you;
};

// A board read against rows kept from before: the board's own change counter, its players and the
// asking player's row, read together, and the top rows too unless the counter still says the kept ones
// hold. version is nothing when the store keeps no counter (and then top is always read).
struct BoardHead {
    std::optional<unsigned long long> version;
    long long total = 0;
    std::optional<BoardRow> you;
    std::optional<std::vector<BoardRow>> top;
};

// A checked score, ready to keep.
struct ScoreEntry {
    std::string board;
    std::string player;
    std::string name;
    long long score = 0;
};

// The store could not be reached or refused; the request gets a 503.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the boards live. One row per player and board keeps the best score and
// the latest name; rank = 1 + the players with a higher score, and tied players
// stand in the order they reached the score. Safe to call from many threads.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    virtual void post(const ScoreEntry& e) = 0;
    // player may be empty: then no row is "you".
    virtual BoardView board(const std::string& board, const std::string& player, int limit) = 0;
    // Removes every row of the player; returns how many boards they were on.
    virtual long long erase(const std::string& player) = 0;
    virtual std::string describe() const = 0;
    // Keeps the replay behind a posted score while that score is the player's best on the board
    // (a lower post later leaves it), so a top score can be checked again. fingerprint names the
    // run as it played out (ReplayCheck::Verdict::fingerprint). A run kept for another player is
    // theirs: then nothing is kept and their id is returned, otherwise "". The look and the keep are
    // one step, so of two players posting one run at once only one gets it. Deleting a player
    // removes their replays too.
    virtual std::string keep_run(const ScoreEntry& e, const std::string& replay, const std::string& fingerprint) {
        (void)e;
        (void)replay;
        (void)fingerprint;
        throw StoreError("this store keeps no replays");
    }
    // The kept replay of the player's best on the board; empty when there is none.
    virtual std::string replay(const std::string& board, const std::string& player) {
        (void)board;
        (void)player;
        return {};
    }
    // A number that moves whenever any board changes, through this process or another sharing the
    // store; nothing when the store can't tell, and then no reply is kept for reuse.
    virtual std::optional<unsigned long long> generation() const { return std::nullopt; }
    // The board's change counter (moved by every post to it or deletion from it, through any process
    // sharing the store), its total and the player's row, and its top rows unless the counter equals
    // kept, all in one read.
    virtual BoardHead head(const std::string& board_id, const std::string& player, int limit,
                           std::optional<unsigned long long> kept) {
        (void)kept;
        BoardView v = board(board_id, player, limit);
        return {std::nullopt, v.total, v.you, std::move(v.top)};
    }
    // Throws StoreError when the store can't be reached right now.
    virtual void ping() { board("daily:2020-01-01", "", 1); }
};
