#include "redis_nodes.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
// A redirect or a lost node reads the map at most this often; other calls meanwhile use the one read.
constexpr auto FRESH = std::chrono::milliseconds(50);
// Failovers and reshards elsewhere are picked up by reading the map this often anyway.
constexpr auto STALE = std::chrono::seconds(5);
constexpr int ATTEMPTS = 5;
constexpr size_t IDLE_PER_NODE = 32;

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "MOVED 3999 127.0.0.1:6381" or "ASK ...": the node named at the end. A node that does not know its
// own address names none ("MOVED 3999 :6381"); it is then on the host just asked.
RedisAddress redirect_target(const std::string& msg, const RedisAddress& asked) {
    size_t space = msg.rfind(' '), colon = msg.rfind(':');
    RedisAddress a;
    if (space == std::string::npos || colon == std::string::npos || colon < space) return a;
    a.host = msg.substr(space + 1, colon - space - 1);
    if (a.host.empty()) a.host = asked.host;
    a.port = std::atoi(msg.c_str() + colon + 1);
    return a;
}

}  // namespace

int RedisNodes::SlotMap::replicas_of(const RedisAddress& a) const {
    for (const Node& n : nodes)
        if (n.addr == a) return n.replicas;
    return 0;
}

RedisNodes::RedisNodes(std::string host, int port) {
    auto m = std::make_shared<SlotMap>();
    m->nodes.push_back({{std::move(host), port}, 0});
    m->owner.fill(0);
    m->read = Clock::now();
    map_ = std::move(m);
}

RedisNodes::RedisNodes(std::vector<RedisAddress> seeds) : cluster_(true), seeds_(std::move(seeds)) {
    std::string why;
    for (const RedisAddress& s : seeds_) {
        try {
            map_ = read_map(s);
            return;
        } catch (const StoreError& e) {
            why += std::string(why.empty() ? "" : "; ") + s.text() + ": " + e.what();
        }
    }
    throw StoreError("no cluster node gave its slot map (" + why + ")");
}

RedisNodes::~RedisNodes() = default;

std::string RedisNodes::describe() const {
    auto m = map();
    if (!cluster_) return "redis:" + m->nodes[0].addr.text();
    std::string seeds;
    for (const RedisAddress& s : seeds_) seeds += (seeds.empty() ? "" : ",") + s.text();
    return "redis-cluster:" + seeds + " (" + std::to_string(m->nodes.size()) + " masters)";
}

std::string RedisNodes::node_of(const std::string& key) const {
    const Node* n = map()->at(redis_key_slot(key));
    return n ? n->addr.text() : std::string();
}

std::shared_ptr<const RedisNodes::SlotMap> RedisNodes::map() const {
    std::lock_guard lock(map_mu_);
    return map_;
}

std::shared_ptr<const RedisNodes::SlotMap> RedisNodes::read_map(const RedisAddress& from) const {
    RedisConn c(from.host, from.port);
    c.append({"CLUSTER", "SLOTS"});
    // CLUSTER SLOTS leaves out a replica until its master has seen it take data, so the replicas to
    // wait for are counted from the node list: every one not known to have failed.
    c.append({"CLUSTER", "NODES"});
    RedisReply r = c.get();
    RedisReply listing = c.get();
    if (r->type == REDIS_REPLY_ERROR) throw StoreError(std::string("redis: ") + r->str);
    std::map<std::string, int> replicas;
    if (listing->type == REDIS_REPLY_STRING || listing->type == REDIS_REPLY_STATUS) {
        std::istringstream lines(std::string(listing->str, listing->len));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string id, addr, flags, master;
            fields >> id >> addr >> flags >> master;
            bool replica = false, failed = false;
            std::istringstream each(flags);
            for (std::string f; std::getline(each, f, ',');) {
                replica |= f == "slave";
                failed |= f == "fail" || f == "noaddr" || f == "handshake";
            }
            if (replica && !failed) ++replicas[master];
        }
    }
    if (r->type != REDIS_REPLY_ARRAY || r->elements == 0) throw StoreError("redis: no slots in the cluster map");
    auto m = std::make_shared<SlotMap>();
    m->owner.fill(NOBODY);
    for (size_t i = 0; i < r->elements; ++i) {
        const redisReply* range = r->element[i];
        if (range->type != REDIS_REPLY_ARRAY || range->elements < 3) continue;
        const redisReply* master = range->element[2];
        if (master->type != REDIS_REPLY_ARRAY || master->elements < 2) continue;
        RedisAddress a{std::string(master->element[0]->str ? master->element[0]->str : ""),
                       static_cast<int>(master->element[1]->integer)};
        if (a.host.empty()) a.host = from.host;
        size_t idx = 0;
        while (idx < m->nodes.size() && !(m->nodes[idx].addr == a)) ++idx;
        if (idx == m->nodes.size()) m->nodes.push_back({a, 0});
        const redisReply* id = master->elements > 2 ? master->element[2] : nullptr;
        auto counted = id && id->type == REDIS_REPLY_STRING ? replicas.find(std::string(id->str, id->len))
                                                           : replicas.end();
        const int seen = counted != replicas.end() ? counted->second : static_cast<int>(range->elements) - 3;
        m->nodes[idx].replicas = std::max(m->nodes[idx].replicas, seen);
        long long lo = std::max(0LL, range->element[0]->integer);
        long long hi = std::min<long long>(REDIS_SLOTS - 1, range->element[1]->integer);
        for (long long s = lo; s <= hi; ++s) m->owner[static_cast<size_t>(s)] = static_cast<uint16_t>(idx);
    }
    if (m->nodes.empty()) throw StoreError("redis: no masters in the cluster map");
    m->read = Clock::now();
    return m;
}

void RedisNodes::refresh(bool force) {
    if (!cluster_) return;
    std::unique_lock lock(refresh_mu_, std::defer_lock);
    if (force)
        lock.lock();
    else if (!lock.try_lock())
        return;  // someone is reading it right now
    auto old = map();
    if (Clock::now() - old->read < (force ? FRESH : STALE)) return;
    // The masters known, then the seeds: whichever answers first has the cluster's view.
    std::vector<RedisAddress> ask;
    for (const Node& n : old->nodes) ask.push_back(n.addr);
    for (const RedisAddress& s : seeds_)
        if (std::find(ask.begin(), ask.end(), s) == ask.end()) ask.push_back(s);
    for (const RedisAddress& a : ask) {
        try {
            auto fresh = read_map(a);
            std::lock_guard guard(map_mu_);
            map_ = std::move(fresh);
            return;
        } catch (const StoreError&) {
        }
    }
}

RedisNodes::Pool& RedisNodes::pool(const RedisAddress& a) {
    std::lock_guard lock(pools_mu_);
    auto& p = pools_[a.text()];
    if (!p) p = std::make_unique<Pool>();
    return *p;
}

std::unique_ptr<RedisConn> RedisNodes::take(Pool& p, const RedisAddress& a, bool& pooled) {
    {
        std::lock_guard lock(p.mu);
        pooled = !p.idle.empty();
        if (pooled) {
            auto c = std::move(p.idle.back());
            p.idle.pop_back();
            return c;
        }
    }
    return std::make_unique<RedisConn>(a.host, a.port);
}

// A connection that failed is dropped, not pooled: the next call dials afresh.
void RedisNodes::give(Pool& p, std::unique_ptr<RedisConn> c) {
    std::lock_guard lock(p.mu);
    if (p.idle.size() < IDLE_PER_NODE) p.idle.push_back(std::move(c));
}

std::vector<RedisReply> RedisNodes::run(const std::string& key, const std::vector<Command>& cmds, bool durable) {
    const int slot = redis_key_slot(key);
    refresh(false);
    auto m = map();
    const Node* owner = m->at(slot);
    if (!owner) {
        refresh(true);
        m = map();
        owner = m->at(slot);
        if (!owner) throw StoreError("redis: no node serves slot " + std::to_string(slot));
    }
    RedisAddress target = owner->addr;
    bool asking = false;
    std::string last;
    // After a lost node: the map's master for the slot, unless it is the one just lost.
    auto moved_on = [&](const RedisAddress& lost) {
        if (!cluster_) return false;
        refresh(true);
        m = map();
        const Node* n = m->at(slot);
        if (!n || n->addr == lost) return false;
        target = n->addr;
        asking = false;
        return true;
    };
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        Pool& p = pool(target);
        bool pooled = false;
        std::unique_ptr<RedisConn> c;
        try {
            c = take(p, target, pooled);
        } catch (const RedisLost& e) {
            last = e.what();
            if (moved_on(target)) continue;
            throw;
        }
        const int replicas = durable ? m->replicas_of(target) : 0;
        std::vector<RedisReply> replies;
        RedisReply confirmed;
        try {
            for (const Command& cmd : cmds) {
                // ASKING lets the one command after it into a slot still being imported.
                if (asking) c->append({"ASKING"});
                c->append(cmd);
            }
            if (replicas > 0) c->append({"WAIT", "1", std::to_string(WAIT_MS)});
            for (size_t i = 0; i < cmds.size(); ++i) {
                if (asking) c->get();
                replies.push_back(c->get());
            }
            if (replicas > 0) confirmed = c->get();
        } catch (const RedisLost& e) {
            // Every pooled connection to a node that dropped one is suspect (it restarted, or died).
            last = e.what();
            c.reset();
            {
                std::lock_guard lock(p.mu);
                p.idle.clear();
            }
            if (pooled) continue;
            if (moved_on(target)) continue;
            throw;
        }
        give(p, std::move(c));

        bool again = false;
        for (const RedisReply& r : replies) {
            if (r->type != REDIS_REPLY_ERROR) continue;
            std::string msg(r->str, r->len);
            last = msg;
            if (cluster_ && (starts_with(msg, "MOVED ") || starts_with(msg, "ASK "))) {
                RedisAddress to = redirect_target(msg, target);
                if (to.port <= 0) throw StoreError("redis: " + msg);
                asking = starts_with(msg, "ASK ");
                if (!asking) refresh(true);
                target = to;
                m = map();
            } else if (cluster_ && (starts_with(msg, "TRYAGAIN") || starts_with(msg, "CLUSTERDOWN"))) {
                // A slot half-way through a move, or a cluster settling: a moment later it answers.
                std::this_thread::sleep_for(std::chrono::milliseconds(10 * (attempt + 1)));
                if (starts_with(msg, "CLUSTERDOWN")) moved_on(RedisAddress{});
                asking = false;
            } else {
                throw StoreError("redis: " + msg);
            }
            again = true;
            break;
        }
        if (again) continue;
        if (confirmed && (confirmed->type != REDIS_REPLY_INTEGER || confirmed->integer < 1)) {
            // The replica may be gone for good: the map says so once the cluster has noticed.
            refresh(true);
            throw StoreError("redis: no replica of " + target.text() + " confirmed the write within " +
                             std::to_string(WAIT_MS) + " ms");
        }
        return replies;
    }
    throw StoreError("redis: gave up on slot " + std::to_string(slot) + " after " + std::to_string(ATTEMPTS) +
                     " tries: " + last);
}
