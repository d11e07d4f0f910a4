#pragma once
#include <memory>
#include <string>
#include <vector>

#include "redis_nodes.h"
#include "score_store.h"

// The boards in Redis, for many service processes sharing one Redis or a Redis
// Cluster. Each board is a sorted set plus a hash of names, both under the
// board's hash tag so they share a slot; each player has a set of their boards
// under their own tag, for deletion. In a cluster those two live in different
// slots, so a write reaches them in turn: the player's list first, then the
// board, each confirmed by a replica before the next, and each safe to repeat.
class RedisStore : public ScoreStore {
public:
    RedisStore(std::string host, int port);  // throws StoreError when Redis can't be reached
    explicit RedisStore(std::vector<RedisAddress> cluster_seeds);  // throws StoreError likewise
    ~RedisStore() override;

    void post(const ScoreEntry& e) override;
    BoardView board(const std::string& board, const std::string& player, int limit) override;
    long long erase(const std::string& player) override;
    std::string describe() const override;
    std::string keep_run(const ScoreEntry& e, const std::string& replay, const std::string& fingerprint) override;
    std::string replay(const std::string& board, const std::string& player) override;
    BoardHead head(const std::string& board, const std::string& player, int limit,
                   std::optional<unsigned long long> kept) override;
    void ping() override;
    // The nodes, for what else instances share through the store (the rate limits).
    RedisNodes& nodes() { return nodes_; }

private:
    // Adds the board to the player's list, so a deletion finds it before the board holds the player.
    void list_board(const std::string& player, const std::string& board);

    RedisNodes nodes_;
};
