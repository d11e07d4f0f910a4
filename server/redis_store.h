#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "score_store.h"

struct redisContext;

// The boards in Redis, for many service processes sharing one Redis or a Redis
// Cluster. Each board is a sorted set plus a hash of names, both under the
// board's hash tag so they share a slot; each player has a set of their boards
// under their own tag, for deletion.
class RedisStore : public ScoreStore {
public:
    RedisStore(std::string host, int port);  // throws StoreError when Redis can't be reached
    ~RedisStore() override;

    void post(const ScoreEntry& e) override;
    BoardView board(const std::string& board, const std::string& player, int limit) override;
    long long erase(const std::string& player) override;
    std::string describe() const override;
    void keep_replay(const ScoreEntry& e, const std::string& replay) override;
    std::string replay(const std::string& board, const std::string& player) override;
    std::string replay_player(const std::string& board, const std::string& digest) override;

private:
    struct Conn;
    std::unique_ptr<Conn> take(bool& pooled);
    void give(std::unique_ptr<Conn> c);
    // Runs fn on a connection. When a pooled one turns out dead (Redis restarted, say), every pooled
    // one is dropped and fn runs once more on a fresh one: each command here is safe to repeat.
    template <class Fn>
    auto with_conn(Fn fn);

    std::string host_;
    int port_;
    std::mutex pool_mu_;
    std::vector<std::unique_ptr<Conn>> pool_;
};
