#include "redis_store.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "base/calendar.h"

namespace {

// A sorted-set score packs the game score above 29 bits of "how early": the
// milliseconds from the day before the board's date, counted down. Higher score
// first, then who got there first; under 2^53, so a double holds it exactly.
constexpr long long EARLY_BITS = 29;
constexpr long long EARLY_SPAN = 1LL << EARLY_BITS;

long long board_start_ms(const std::string& board) {
    // board is "daily:YYYY-MM-DD", checked before it gets here
    int y = std::atoi(board.substr(6, 4).c_str());
    int m = std::atoi(board.substr(11, 2).c_str());
    int d = std::atoi(board.substr(14, 2).c_str());
    const long long start = days_from_civil(y, m, d) - 1;
    return start * 86400000LL;
}

long long packed(const std::string& board, long long score) {
    using namespace std::chrono;
    long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    long long t = std::clamp(now - board_start_ms(board), 0LL, EARLY_SPAN - 1);
    return score * EARLY_SPAN + (EARLY_SPAN - 1 - t);
}

std::string rank_key(const std::string& board) { return "skrumble:{board:" + board + "}:rank"; }
std::string names_key(const std::string& board) { return "skrumble:{board:" + board + "}:names"; }
// A board's change counter starts from the time it was made (in microseconds), not from 0: a store that
// lost its data and counts again never hands an instance a count its kept rows already carry.
std::string counter_start() {
    using namespace std::chrono;
    return std::to_string(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

// The board's change counter, beside its keys: moved in the same step as every change to the board.
std::string changes_key(const std::string& board) { return "skrumble:{board:" + board + "}:changes"; }
std::string boards_key(const std::string& player) { return "skrumble:{player:" + player + "}:boards"; }
// Replays beside their board, in the board's slot: player -> replay, and player -> its score; the
// run's fingerprint -> player, and back, so a deletion can take the player's digest too.
std::string replays_key(const std::string& board) { return "skrumble:{board:" + board + "}:replays"; }
std::string replay_scores_key(const std::string& board) { return "skrumble:{board:" + board + "}:replay_scores"; }
std::string replay_digests_key(const std::string& board) { return "skrumble:{board:" + board + "}:replay_digests"; }
std::string replay_digest_of_key(const std::string& board) { return "skrumble:{board:" + board + "}:replay_digest_of"; }

// Score and name in one step. ZADD GT moves the score only upwards: a tie or a lower score keeps the
// old one and its place among equals, so posting the same score again changes nothing.
const char* const POST_SCORE = R"(
redis.call('ZADD', KEYS[1], 'GT', ARGV[1], ARGV[2])
redis.call('HSET', KEYS[2], ARGV[2], ARGV[3])
if redis.call('EXISTS', KEYS[3]) == 0 then redis.call('SET', KEYS[3], ARGV[4]) end
redis.call('INCR', KEYS[3])
return 1)";

// The counter, the players, the asking player's score, rank and name, and (unless the counter equals
// the caller's kept one) the top rows and their names, in one step. The rank counts the players whose
// game score (the packed score's upper part) is higher. Absent values are '' so the reply's arrays keep
// their places.
const char* const HEAD = R"(
local v = redis.call('GET', KEYS[3]) or '0'
local total = redis.call('ZCARD', KEYS[1])
local out = {v, total, '', 0, ''}
if ARGV[1] ~= '' then
  local s = redis.call('ZSCORE', KEYS[1], ARGV[1])
  if s then
    local span = tonumber(ARGV[2])
    local above = string.format('%.0f', (math.floor(tonumber(s) / span) + 1) * span)
    out[3] = s
    out[4] = redis.call('ZCOUNT', KEYS[1], above, '+inf')
    out[5] = redis.call('HGET', KEYS[2], ARGV[1]) or '?'
  end
end
if ARGV[4] ~= v then
  local top = redis.call('ZRANGE', KEYS[1], '+inf', '-inf', 'BYSCORE', 'REV', 'LIMIT', 0, tonumber(ARGV[3]), 'WITHSCORES')
  local names = {}
  for i = 1, #top, 2 do names[#names + 1] = redis.call('HGET', KEYS[2], top[i]) or '?' end
  out[6] = top
  out[7] = names
end
return out)";

// In one step, in the board's slot: a run kept for another player is theirs (their id comes back and
// nothing changes); otherwise only a better score's replay replaces the kept one, and the run it
// replaces is no longer the player's.
const char* const KEEP_RUN = R"(
local owner = redis.call('HGET', KEYS[3], ARGV[4])
if owner and owner ~= ARGV[1] then return owner end
local s = redis.call('HGET', KEYS[2], ARGV[1])
if s and tonumber(s) >= tonumber(ARGV[2]) then return '' end
local old = redis.call('HGET', KEYS[4], ARGV[1])
if old and redis.call('HGET', KEYS[3], old) == ARGV[1] then redis.call('HDEL', KEYS[3], old) end
redis.call('HSET', KEYS[1], ARGV[1], ARGV[3])
redis.call('HSET', KEYS[2], ARGV[1], ARGV[2])
redis.call('HSET', KEYS[3], ARGV[4], ARGV[1])
redis.call('HSET', KEYS[4], ARGV[1], ARGV[4])
return '')";

// Everything of the player on one board, in one step; 1 when they were on it.
const char* const ERASE_FROM_BOARD = R"(
local on = redis.call('ZREM', KEYS[1], ARGV[1])
redis.call('HDEL', KEYS[2], ARGV[1])
redis.call('HDEL', KEYS[3], ARGV[1])
redis.call('HDEL', KEYS[4], ARGV[1])
local d = redis.call('HGET', KEYS[6], ARGV[1])
if d and redis.call('HGET', KEYS[5], d) == ARGV[1] then redis.call('HDEL', KEYS[5], d) end
redis.call('HDEL', KEYS[6], ARGV[1])
if on > 0 then
  if redis.call('EXISTS', KEYS[7]) == 0 then redis.call('SET', KEYS[7], ARGV[2]) end
  redis.call('INCR', KEYS[7])
end
return on)";

long long reply_ll(const redisReply* r) {
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    if (r->type == REDIS_REPLY_STRING) return std::llround(std::strtod(r->str, nullptr));
    return 0;
}

std::string reply_text(const redisReply* r) {
    return r->type == REDIS_REPLY_STRING ? std::string(r->str, r->len) : std::string();
}

}  // namespace

RedisStore::RedisStore(std::string host, int port) : nodes_(std::move(host), port) {
    // A cluster node would answer most keys with MOVED: say so now rather than with a 503 per request.
    const std::string info = reply_text(nodes_.run("", {{"INFO", "cluster"}})[0].get());
    if (info.find("cluster_enabled:1") != std::string::npos)
        throw StoreError(nodes_.describe() + " is a Redis Cluster node: use --redis-cluster");
}

RedisStore::RedisStore(std::vector<RedisAddress> cluster_seeds) : nodes_(std::move(cluster_seeds)) {}

RedisStore::~RedisStore() = default;

std::string RedisStore::describe() const { return nodes_.describe(); }

void RedisStore::list_board(const std::string& player, const std::string& board) {
    nodes_.run(boards_key(player), {{"SADD", boards_key(player), board}}, true);
}

void RedisStore::post(const ScoreEntry& e) {
    // The player's list first, so a deletion can never miss a board: a list naming a board that does
    // not hold the player (a post that failed after it) only costs the deletion a look.
    list_board(e.player, e.board);
    nodes_.run(rank_key(e.board),
               {{"EVAL", POST_SCORE, "3", rank_key(e.board), names_key(e.board), changes_key(e.board),
                 std::to_string(packed(e.board, e.score)), e.player, e.name, counter_start()}},
               true);
}

BoardView RedisStore::board(const std::string& board, const std::string& player, int limit) {
    const std::string rk = rank_key(board);
    std::vector<RedisNodes::Command> first = {
        {"ZRANGE", rk, "+inf", "-inf", "BYSCORE", "REV", "LIMIT", "0", std::to_string(limit), "WITHSCORES"},
        {"ZCARD", rk}};
    if (!player.empty()) first.push_back({"ZSCORE", rk, player});
    std::vector<RedisReply> got = nodes_.run(rk, first);
    const redisReply* top = got[0].get();
    const redisReply* mine = player.empty() ? nullptr : got[2].get();

    BoardView v;
    v.total = got[1]->integer;
    std::vector<std::string> players;
    std::vector<long long> scores;
    for (size_t i = 0; top->type == REDIS_REPLY_ARRAY && i + 1 < top->elements; i += 2) {
        players.emplace_back(top->element[i]->str, top->element[i]->len);
        scores.push_back(reply_ll(top->element[i + 1]) / EARLY_SPAN);
    }
    bool have_me = mine && mine->type == REDIS_REPLY_STRING;
    long long my_score = have_me ? reply_ll(mine) / EARLY_SPAN : 0;

    RedisNodes::Command hmget = {"HMGET", names_key(board)};
    hmget.insert(hmget.end(), players.begin(), players.end());
    if (have_me) hmget.push_back(player);
    std::vector<RedisReply> second;
    if (hmget.size() > 2) {
        std::vector<RedisNodes::Command> cmds = {hmget};
        if (have_me) cmds.push_back({"ZCOUNT", rk, std::to_string((my_score + 1) * EARLY_SPAN), "+inf"});
        second = nodes_.run(rk, cmds);
    }
    const redisReply* names = second.empty() ? nullptr : second[0].get();
    auto name_at = [&](size_t i) {
        const redisReply* n = names && i < names->elements ? names->element[i] : nullptr;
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
        me.rank = 1 + second[1]->integer;
        me.name = name_at(players.size());
        me.you = true;
        v.you = std::move(me);
    }
    return v;
}

BoardHead RedisStore::head(const std::string& board, const std::string& player, int limit,
                           std::optional<unsigned long long> kept) {
    const std::string rk = rank_key(board);
    auto got = nodes_.run(rk, {{"EVAL", HEAD, "3", rk, names_key(board), changes_key(board), player,
                                std::to_string(EARLY_SPAN), std::to_string(limit), kept ? std::to_string(*kept) : ""}});
    const redisReply* r = got[0].get();
    if (r->type != REDIS_REPLY_ARRAY || r->elements < 5) throw StoreError("board head: odd reply");
    BoardHead h;
    // Read as the exact integer: the counter is past what a double holds.
    h.version = std::strtoull(reply_text(r->element[0]).c_str(), nullptr, 10);
    h.total = reply_ll(r->element[1]);
    if (r->element[2]->type == REDIS_REPLY_STRING && r->element[2]->len > 0) {
        BoardRow me;
        me.score = reply_ll(r->element[2]) / EARLY_SPAN;
        me.rank = 1 + reply_ll(r->element[3]);
        me.name = reply_text(r->element[4]);
        me.you = true;
        h.you = std::move(me);
    }
    if (r->elements >= 7) {
        const redisReply* top = r->element[5];
        const redisReply* names = r->element[6];
        std::vector<BoardRow> rows;
        long long prev_score = -1, prev_rank = 0;
        for (size_t i = 0; top->type == REDIS_REPLY_ARRAY && i + 1 < top->elements; i += 2) {
            BoardRow row;
            row.player = reply_text(top->element[i]);
            row.score = reply_ll(top->element[i + 1]) / EARLY_SPAN;
            // Best first: tied rows share the first one's rank.
            row.rank = row.score == prev_score ? prev_rank : static_cast<long long>(i / 2) + 1;
            prev_score = row.score;
            prev_rank = row.rank;
            size_t n = i / 2;
            row.name = names->type == REDIS_REPLY_ARRAY && n < names->elements ? reply_text(names->element[n]) : "?";
            row.you = !player.empty() && row.player == player;
            rows.push_back(std::move(row));
        }
        h.top = std::move(rows);
    }
    return h;
}

void RedisStore::ping() {
    // One master answering says the map is read and the network is up; a master that is down shows in
    // its own slots' requests, and its replica takes over within seconds.
    nodes_.run("skrumble:{health}", {{"PING"}});
}

std::string RedisStore::keep_run(const ScoreEntry& e, const std::string& replay, const std::string& fingerprint) {
    list_board(e.player, e.board);
    return reply_text(nodes_.run(replays_key(e.board),
                                 {{"EVAL", KEEP_RUN, "4", replays_key(e.board), replay_scores_key(e.board),
                                   replay_digests_key(e.board), replay_digest_of_key(e.board), e.player,
                                   std::to_string(e.score), replay, fingerprint}},
                                 true)[0]
                          .get());
}

std::string RedisStore::replay(const std::string& board, const std::string& player) {
    return reply_text(nodes_.run(replays_key(board), {{"HGET", replays_key(board), player}})[0].get());
}

long long RedisStore::erase(const std::string& player) {
    const std::string bk = boards_key(player);
    RedisReply boards = std::move(nodes_.run(bk, {{"SMEMBERS", bk}})[0]);
    long long n = 0;
    // Every board first, the list last: a deletion cut short keeps the list of what is still to go,
    // so sending it again finishes the job. Only the boards seen leave the list, so a post racing the
    // deletion keeps its board listed.
    RedisNodes::Command done = {"SREM", bk};
    for (size_t i = 0; boards->type == REDIS_REPLY_ARRAY && i < boards->elements; ++i) {
        std::string b(boards->element[i]->str, boards->element[i]->len);
        done.push_back(b);
        auto r = nodes_.run(rank_key(b),
                            {{"EVAL", ERASE_FROM_BOARD, "7", rank_key(b), names_key(b), replays_key(b),
                              replay_scores_key(b), replay_digests_key(b), replay_digest_of_key(b), changes_key(b),
                              player, counter_start()}},
                            true);
        if (r[0]->type == REDIS_REPLY_INTEGER && r[0]->integer > 0) ++n;
    }
    if (done.size() > 2) nodes_.run(bk, {done}, true);
    return n;
}
