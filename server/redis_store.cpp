#include "redis_store.h"

#include "replay_check.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

// A sorted-set score packs the game score above 29 bits of "how early": the
// milliseconds from the day before the board's date, counted down. Higher score
// first, then who got there first; under 2^53, so a double holds it exactly.
constexpr long long EARLY_BITS = 29;
constexpr long long EARLY_SPAN = 1LL << EARLY_BITS;

long long board_start_ms(const std::string& board) {
    // board is "daily:YYYY-MM-DD", checked before it gets here
    using namespace std::chrono;
    int y = std::atoi(board.substr(6, 4).c_str());
    unsigned m = static_cast<unsigned>(std::atoi(board.substr(11, 2).c_str()));
    unsigned d = static_cast<unsigned>(std::atoi(board.substr(14, 2).c_str()));
    sys_days start = sys_days(year_month_day(year(y), month(m), day(d))) - days(1);
    return duration_cast<milliseconds>(start.time_since_epoch()).count();
}

long long packed(const std::string& board, long long score) {
    using namespace std::chrono;
    long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    long long t = std::clamp(now - board_start_ms(board), 0LL, EARLY_SPAN - 1);
    return score * EARLY_SPAN + (EARLY_SPAN - 1 - t);
}

std::string rank_key(const std::string& board) { return "skrumble:{board:" + board + "}:rank"; }
std::string names_key(const std::string& board) { return "skrumble:{board:" + board + "}:names"; }
std::string boards_key(const std::string& player) { return "skrumble:{player:" + player + "}:boards"; }
// Replays beside their board, in the board's slot: player -> replay, and player -> its score.
std::string replays_key(const std::string& board) { return "skrumble:{board:" + board + "}:replays"; }
std::string replay_scores_key(const std::string& board) { return "skrumble:{board:" + board + "}:replay_scores"; }
std::string replay_digests_key(const std::string& board) { return "skrumble:{board:" + board + "}:replay_digests"; }

// Only a better score's replay replaces the kept one, in one step.
const char* const KEEP_REPLAY = R"(
local s = redis.call('HGET', KEYS[2], ARGV[1])
if s and tonumber(s) >= tonumber(ARGV[2]) then return 0 end
redis.call('HSET', KEYS[1], ARGV[1], ARGV[3])
redis.call('HSET', KEYS[2], ARGV[1], ARGV[2])
redis.call('HSET', KEYS[3], ARGV[4], ARGV[1])
return 1)";

// The connection itself failed, as opposed to Redis refusing a command.
struct Lost : StoreError {
    using StoreError::StoreError;
};

struct Reply {
    redisReply* r = nullptr;
    ~Reply() {
        if (r) freeReplyObject(r);
    }
};

long long reply_ll(const redisReply* r) {
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    if (r->type == REDIS_REPLY_STRING) return std::llround(std::strtod(r->str, nullptr));
    return 0;
}

}  // namespace

struct RedisStore::Conn {
    redisContext* c = nullptr;
    ~Conn() {
        if (c) redisFree(c);
    }
    [[noreturn]] void fail(const char* what) const {
        std::string msg = std::string("redis ") + what + ": " + (c && c->errstr[0] ? c->errstr : "bad reply");
        if (c && c->err) throw Lost(msg);
        throw StoreError(msg);
    }
    // Every command goes out as an argument vector: nothing is spliced into text.
    void append(const std::vector<std::string>& args) {
        std::vector<const char*> argv;
        std::vector<size_t> lens;
        for (const auto& a : args) {
            argv.push_back(a.data());
            lens.push_back(a.size());
        }
        if (redisAppendCommandArgv(c, static_cast<int>(args.size()), argv.data(), lens.data()) != REDIS_OK)
            fail("send");
    }
    void get(Reply& out) {
        void* r = nullptr;
        if (redisGetReply(c, &r) != REDIS_OK || !r) fail("read");
        out.r = static_cast<redisReply*>(r);
        if (out.r->type == REDIS_REPLY_ERROR) throw StoreError(std::string("redis: ") + out.r->str);
    }
};

RedisStore::RedisStore(std::string host, int port) : host_(std::move(host)), port_(port) {
    bool pooled = false;
    auto c = take(pooled);
    c->append({"PING"});
    Reply r;
    c->get(r);
    give(std::move(c));
}

RedisStore::~RedisStore() = default;

std::string RedisStore::describe() const { return "redis:" + host_ + ":" + std::to_string(port_); }

std::unique_ptr<RedisStore::Conn> RedisStore::take(bool& pooled) {
    {
        std::lock_guard lock(pool_mu_);
        pooled = !pool_.empty();
        if (pooled) {
            auto c = std::move(pool_.back());
            pool_.pop_back();
            return c;
        }
    }
    auto c = std::make_unique<Conn>();
    timeval tv{2, 0};
    c->c = redisConnectWithTimeout(host_.c_str(), port_, tv);
    if (!c->c || c->c->err) c->fail("connect");
    redisSetTimeout(c->c, tv);
    return c;
}

// A connection that failed is dropped, not pooled: the next request dials afresh.
void RedisStore::give(std::unique_ptr<Conn> c) {
    std::lock_guard lock(pool_mu_);
    pool_.push_back(std::move(c));
}

template <class Fn>
auto RedisStore::with_conn(Fn fn) {
    bool pooled = false;
    auto c = take(pooled);
    try {
        auto result = fn(*c);
        give(std::move(c));
        return result;
    } catch (const Lost&) {
        if (!pooled) throw;
    }
    {
        std::lock_guard lock(pool_mu_);
        pool_.clear();
    }
    c = take(pooled);
    auto result = fn(*c);
    give(std::move(c));
    return result;
}

void RedisStore::post(const ScoreEntry& e) {
    with_conn([&](Conn& conn) {
        Conn* c = &conn;
        // The player's list of boards first, so a deletion can never miss a board.
        c->append({"SADD", boards_key(e.player), e.board});
        // ZADD GT moves the score only upwards: a tie or a lower score keeps the old
        // one and its place among equals.
        c->append({"MULTI"});
        c->append({"ZADD", rank_key(e.board), "GT", std::to_string(packed(e.board, e.score)), e.player});
        c->append({"HSET", names_key(e.board), e.player, e.name});
        c->append({"EXEC"});
        for (int i = 0; i < 5; ++i) {
            Reply r;
            c->get(r);
            if (i == 4 && r.r->type != REDIS_REPLY_ARRAY) throw StoreError("redis: transaction dropped");
        }
        return 0;
    });
}

BoardView RedisStore::board(const std::string& board, const std::string& player, int limit) {
    return with_conn([&](Conn& conn) {
        Conn* c = &conn;
        std::string rk = rank_key(board);
        c->append({"ZRANGE", rk, "+inf", "-inf", "BYSCORE", "REV", "LIMIT", "0", std::to_string(limit), "WITHSCORES"});
        c->append({"ZCARD", rk});
        if (!player.empty()) c->append({"ZSCORE", rk, player});
        Reply top, card, mine;
        c->get(top);
        c->get(card);
        if (!player.empty()) c->get(mine);

        BoardView v;
        v.total = card.r->integer;
        std::vector<std::string> players;
        std::vector<long long> scores;
        for (size_t i = 0; top.r->type == REDIS_REPLY_ARRAY && i + 1 < top.r->elements; i += 2) {
            players.emplace_back(top.r->element[i]->str, top.r->element[i]->len);
            scores.push_back(reply_ll(top.r->element[i + 1]) / EARLY_SPAN);
        }
        bool have_me = !player.empty() && mine.r->type == REDIS_REPLY_STRING;
        long long my_score = have_me ? reply_ll(mine.r) / EARLY_SPAN : 0;

        std::vector<std::string> hmget = {"HMGET", names_key(board)};
        hmget.insert(hmget.end(), players.begin(), players.end());
        if (have_me) hmget.push_back(player);
        Reply names, higher;
        if (hmget.size() > 2) {
            c->append(hmget);
            if (have_me) c->append({"ZCOUNT", rk, std::to_string((my_score + 1) * EARLY_SPAN), "+inf"});
            c->get(names);
            if (have_me) c->get(higher);
        }
        auto name_at = [&](size_t i) {
            const redisReply* n = names.r && i < names.r->elements ? names.r->element[i] : nullptr;
            return n && n->type == REDIS_REPLY_STRING ? std::string(n->str, n->len) : std::string("?");
        };
        long long prev_score = -1, prev_rank = 0;
        for (size_t i = 0; i < players.size(); ++i) {
            BoardRow r;
            r.score = scores[i];
            // Best first: tied rows share the first one's rank.
            r.rank = r.score == prev_score ? prev_rank : static_cast<long long>(i) + 1;
            prev_score = r.score;
            prev_rank = r.rank;
            r.name = name_at(i);
            r.player = players[i];
            r.you = have_me && players[i] == player;
            v.top.push_back(std::move(r));
        }
        if (have_me) {
            BoardRow me;
            me.score = my_score;
            me.rank = 1 + higher.r->integer;
            me.name = name_at(players.size());
            me.you = true;
            v.you = std::move(me);
        }
        return v;
    });
}

void RedisStore::keep_replay(const ScoreEntry& e, const std::string& replay) {
    with_conn([&](Conn& c) {
        c.append({"SADD", boards_key(e.player), e.board});
        c.append({"EVAL", KEEP_REPLAY, "3", replays_key(e.board), replay_scores_key(e.board),
                  replay_digests_key(e.board), e.player, std::to_string(e.score), replay, ReplayCheck::digest(replay)});
        Reply a, b;
        c.get(a);
        c.get(b);
        return 0;
    });
}

std::string RedisStore::replay_player(const std::string& board, const std::string& digest) {
    return with_conn([&](Conn& c) {
        c.append({"HGET", replay_digests_key(board), digest});
        Reply r;
        c.get(r);
        return r.r->type == REDIS_REPLY_STRING ? std::string(r.r->str, r.r->len) : std::string();
    });
}

std::string RedisStore::replay(const std::string& board, const std::string& player) {
    return with_conn([&](Conn& c) {
        c.append({"HGET", replays_key(board), player});
        Reply r;
        c.get(r);
        return r.r->type == REDIS_REPLY_STRING ? std::string(r.r->str, r.r->len) : std::string();
    });
}

long long RedisStore::erase(const std::string& player) {
    return with_conn([&](Conn& conn) {
        Conn* c = &conn;
        std::string bk = boards_key(player);
        c->append({"SMEMBERS", bk});
        Reply boards;
        c->get(boards);
        long long n = 0;
        for (size_t i = 0; boards.r->type == REDIS_REPLY_ARRAY && i < boards.r->elements; ++i) {
            std::string b(boards.r->element[i]->str, boards.r->element[i]->len);
            c->append({"MULTI"});
            c->append({"ZREM", rank_key(b), player});
            c->append({"HDEL", names_key(b), player});
            c->append({"HDEL", replays_key(b), player});
            c->append({"HDEL", replay_scores_key(b), player});
            c->append({"EXEC"});
            Reply r[6];
            for (auto& x : r) c->get(x);
            if (r[5].r->type == REDIS_REPLY_ARRAY && r[5].r->elements >= 1 && r[5].r->element[0]->integer > 0) ++n;
        }
        c->append({"DEL", bk});
        Reply del;
        c->get(del);
        return n;
    });
}
