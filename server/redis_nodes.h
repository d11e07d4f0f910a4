#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "redis_conn.h"
#include "redis_slot.h"

struct RedisAddress {
    std::string host;
    int port = 0;
    std::string text() const { return host + ":" + std::to_string(port); }
    bool operator==(const RedisAddress& o) const { return host == o.host && port == o.port; }
};

// Where each key lives: one Redis holding them all, or a Redis Cluster, whose
// slot map (CLUSTER SLOTS) sends each command to the master serving its key's
// slot. MOVED is followed and reads the map again, ASK is followed with ASKING,
// a node that goes away reads the map again (a replica may have taken over).
// Each node has a small pool of connections. Safe to call from many threads.
class RedisNodes {
public:
    RedisNodes(std::string host, int port);            // one Redis; connects lazily
    explicit RedisNodes(std::vector<RedisAddress> seeds);  // throws StoreError when no seed gives a map
    ~RedisNodes();

    using Command = std::vector<std::string>;
    // Runs the commands in order on the node serving key's slot and returns their replies. Every command
    // must touch only keys of that slot and be safe to run twice: a redirect or a dropped connection runs
    // the batch again. durable: then waits until a replica has the writes (when the map shows the node
    // with one) and throws StoreError when none confirms in time. Throws StoreError when a command is
    // refused or the node can't be reached.
    std::vector<RedisReply> run(const std::string& key, const std::vector<Command>& cmds, bool durable = false);

    bool cluster() const { return cluster_; }
    std::string describe() const;
    // The master the map holds for key's slot, as HOST:PORT.
    std::string node_of(const std::string& key) const;

    // How long a write waits for a replica to confirm it.
    static constexpr int WAIT_MS = 500;

private:
    static constexpr uint16_t NOBODY = 0xffff;
    struct Node {
        RedisAddress addr;
        int replicas = 0;
    };
    struct SlotMap {
        std::vector<Node> nodes;
        std::array<uint16_t, REDIS_SLOTS> owner{};
        std::chrono::steady_clock::time_point read;
        const Node* at(int slot) const { return owner[slot] == NOBODY ? nullptr : &nodes[owner[slot]]; }
        int replicas_of(const RedisAddress& a) const;
    };
    struct Pool {
        std::mutex mu;
        std::vector<std::unique_ptr<RedisConn>> idle;
    };

    std::shared_ptr<const SlotMap> map() const;
    // Reads the map again from any node that answers; unless forced, not when it is fresh. Keeps the old
    // map when nobody answers.
    void refresh(bool force);
    std::shared_ptr<const SlotMap> read_map(const RedisAddress& from) const;
    Pool& pool(const RedisAddress& a);
    std::unique_ptr<RedisConn> take(Pool& p, const RedisAddress& a, bool& pooled);
    void give(Pool& p, std::unique_ptr<RedisConn> c);

    bool cluster_ = false;
    std::vector<RedisAddress> seeds_;
    mutable std::mutex map_mu_;
    std::shared_ptr<const SlotMap> map_;
    std::mutex refresh_mu_;
    std::mutex pools_mu_;
    std::map<std::string, std::unique_ptr<Pool>> pools_;
};
