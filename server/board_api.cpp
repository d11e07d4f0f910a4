#include "board_api.h"

#include <algorithm>
#include <cctype>
#include <thread>
#include <iostream>
#include <map>
#include <new>
#include <tuple>
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "board_checks.h"
#include "content/lb_words.h"
#include "content/rules_version.h"
#include "redact.h"
#include "sim/record/replay_codec.h"

using nlohmann::json;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int DEFAULT_LIMIT = 10;
constexpr int MAX_LIMIT = 100;
// Under the game's 10 s time-out with room to spare: a store call waits at most this long for a
// queue thread, and a writer waiting on a lock gives up at the same deadline.
constexpr auto READ_DEADLINE = std::chrono::milliseconds(3000);
constexpr auto WRITE_DEADLINE = std::chrono::milliseconds(2000);
constexpr size_t QUEUE_CAPACITY = 512;
constexpr size_t KEPT_REPLIES = 16384;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The query of a target as key -> value, percent escapes decoded. A repeated key
// or a broken escape is an error, so no two readings of one request can differ.
std::string parse_query(const std::string& target, std::map<std::string, std::string>& out) {
    size_t q = target.find('?');
    if (q == std::string::npos) return "";
    std::string_view rest(target);
    rest.remove_prefix(q + 1);
    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string parts[2];
        std::string_view raw[2] = {pair.substr(0, eq), eq == std::string_view::npos ? "" : pair.substr(eq + 1)};
        for (int k = 0; k < 2; ++k) {
            for (size_t i = 0; i < raw[k].size(); ++i) {
                char c = raw[k][i];
                if (c == '%') {
                    int hi = i + 2 < raw[k].size() ? hex_value(raw[k][i + 1]) : -1;
                    int lo = hi >= 0 ? hex_value(raw[k][i + 2]) : -1;
                    if (lo < 0) return "broken escape in the query";
                    parts[k] += static_cast<char>(hi * 16 + lo);
                    i += 2;
                } else {
                    parts[k] += c;
                }
            }
        }
        if (!out.emplace(parts[0], parts[1]).second) return parts[0] + " is given twice";
    }
    return "";
}

bool is_json_type(std::string_view ct) {
    std::string media;
    for (char c : ct.substr(0, ct.find(';')))
        if (c != ' ' && c != '\t') media += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return media == "application/json";
}

BoardReply ok_reply(const json& j) {
    BoardReply r;
    r.body = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return r;
}

BoardReply resting() {
    BoardReply r = error_reply(503, "the leaderboard is resting, try again later");
    r.headers.emplace_back("Retry-After", "5");
    return r;
}

BoardReply too_many(int seconds) {
    BoardReply r = error_reply(429, "too many requests, try again later");
    r.headers.emplace_back("Retry-After", std::to_string(seconds));
    return r;
}

json row_json(const BoardRow& r) {
    json j = {{"rank", r.rank}, {"name", r.name}, {"score", r.score}};
    if (r.you) j["you"] = true;
    return j;
}

BoardApi::Step now(BoardReply r) { return BoardApi::Step{std::move(r), nullptr, false, nullptr, nullptr}; }

BoardReply checker_busy() {
    BoardReply r = error_reply(503, "too many scores are being checked, try again in a minute");
    r.headers.emplace_back("Retry-After", "30");
    return r;
}

// A refusal with a reason the game acts on: "rules" means the service cannot play the rules the game
// played under, and the game says to update it.
BoardReply refusal(const ReplayCheck::Verdict& v) {
    if (v.status == 503) return checker_busy();
    BoardReply r = error_reply(v.status, v.error);
    if (!v.reason.empty())
        r.body = json{{"error", v.error}, {"reason", v.reason}}.dump(-1, ' ', false, json::error_handler_t::replace);
    return r;
}

// Out of memory on the way to an answer: the request may be tried again, and the service goes on.
BoardReply out_of_memory() {
    std::cerr << "skrumble-board: out of memory answering a request\n";
    return resting();
}

// A store call that fails is a 503: the request may simply be tried again.
std::function<BoardReply()> stored(ScoreStore& store, BoardMetrics* metrics, const char* what, std::string player,
                                   std::function<BoardReply(ScoreStore&)> fn) {
    return [&store, metrics, what, player = std::move(player), fn = std::move(fn)] {
        try {
            return fn(store);
        } catch (const std::bad_alloc&) {
            return out_of_memory();
        } catch (const StoreError& e) {
            if (metrics) metrics->store_error();
            std::cerr << "skrumble-board: " << what << " for player " << redact_player(player)
                      << " failed: " << e.what() << "\n";
            return resting();
        }
    };
}

// A kept run not deflated, for a client without zlib (the web build); one the codec cannot read
// goes as it was.
std::string stored_form(const std::string& bytes) {
    Replay replay;
    std::string error;
    return decode_replay(bytes, replay, error) ? encode_replay_stored(replay) : bytes;
}

// The string field, or "" when it is absent or not a string.
std::string text_field(const json& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

BoardApi::BoardApi(ScoreStore& store, VersionNotice& notice, int reads_per_minute, int writes_per_minute,
                   int store_threads, ReplayChecking checking)
    : store_(store),
      notice_(notice),
      reads_(reads_per_minute),
      reads_per_minute_(reads_per_minute),
      writes_per_minute_(writes_per_minute),
      writes_by_addr_(writes_per_minute),
      writes_by_player_(writes_per_minute),
      checking_(checking),
      replies_(KEPT_REPLIES) {
    if (store_threads > 0) {
        read_queue_ = std::make_unique<WorkQueue>(store_threads, QUEUE_CAPACITY, READ_DEADLINE);
        // One writer at a time gets anywhere with SQLite; the second takes over from a stuck one.
        write_queue_ = std::make_unique<WorkQueue>(2, QUEUE_CAPACITY, WRITE_DEADLINE);
    }
    if (!checking_.trust_scores) {
        // Each check keeps a core busy; the other half stays with the network and the store.
        const int half = static_cast<int>(std::thread::hardware_concurrency() / 2);
        const int checkers = checking_.checkers > 0 ? checking_.checkers : std::clamp(half, 1, 4);
        std::map<int, std::string> programs = checking_.programs;
        if (programs.empty()) programs[RULES_VERSION] = CheckerPool::default_program();
        CheckerLimits limits;
        limits.memory_mb = checking_.memory_mb;
        limits.budget = checking_.budget;
        // CPU time a little over the wall-clock budget: a check stuck in one frame is ended by the
        // kernel even if the service's deadline were missed.
        limits.cpu_seconds = std::chrono::duration_cast<std::chrono::seconds>(checking_.budget).count() + 2;
        checkers_ = std::make_unique<CheckerPool>(std::move(programs), checkers, limits);
        if (store_threads > 0) replay_queue_ = std::make_unique<WorkQueue>(checkers, checking_.queue, checking_.wait);
    }
}

void BoardApi::share_limits(RedisNodes& nodes) {
    shared_reads_ = std::make_unique<SharedLimiter>(nodes, "reads", reads_per_minute_);
    shared_writes_by_addr_ = std::make_unique<SharedLimiter>(nodes, "writes-addr", writes_per_minute_);
    shared_writes_by_player_ = std::make_unique<SharedLimiter>(nodes, "writes-player", writes_per_minute_);
}

void BoardApi::report_to(BoardMetrics& metrics) {
    metrics_ = &metrics;
    auto length = [](const char* name, const char* help, const std::unique_ptr<WorkQueue>& q) {
        return std::tuple{std::string(name), std::string(help),
                          std::function<double()>([&q] { return q ? static_cast<double>(q->waiting()) : 0.0; })};
    };
    for (auto [name, help, read] :
         {length("skrumble_read_queue_length", "Board reads waiting for a store thread.", read_queue_),
          length("skrumble_write_queue_length", "Posts and deletions waiting for a store thread.", write_queue_)})
        metrics.gauge(name, help, read);
    metrics.gauge("skrumble_check_queue_length", "Posted replays waiting for a checker.",
                  [this] { return static_cast<double>(checks_waiting()); });
    metrics.gauge("skrumble_check_queue_capacity", "Posted replays that may wait for a checker.",
                  [this] { return replay_queue_ ? static_cast<double>(checking_.queue) : 0.0; });
    using Counts = CheckerPool::Counts;
    struct Count {
        const char* name;
        const char* help;
        unsigned long long Counts::*field;
    };
    for (const Count& c : {
             Count{"skrumble_checks_run_total", "Replays a checker answered for.", &Counts::checks_run},
             Count{"skrumble_checks_accepted_total", "Replays that gave the posted score.", &Counts::checks_accepted},
             Count{"skrumble_checks_refused_total", "Replays refused (422), of every kind.", &Counts::checks_refused},
             Count{"skrumble_checks_timed_out_total", "Replays out of time, or killed at the deadline.",
                   &Counts::checks_timed_out},
             Count{"skrumble_checks_failed_total", "Checks whose checker died or ran out of memory.",
                   &Counts::checks_failed},
             Count{"skrumble_checks_rules_total", "Replays of rules this service does not play.", &Counts::checks_rules},
             Count{"skrumble_checkers_started_total", "Checker processes started.", &Counts::checkers_started},
         })
        metrics.counter(c.name, c.help, [this, field = c.field] { return static_cast<double>(checker_counts().*field); });
    // Turned away with 503: no checker free or the service stopping, a full queue, or no turn in time.
    metrics.counter("skrumble_checks_busy_total", "Posts turned away (503) because no checker could take them.", [this] {
        return static_cast<double>(checker_counts().checks_busy + checks_turned_away_.load());
    });
    metrics.gauge("skrumble_checkers_capacity", "Checker processes at most.",
                  [this] { return static_cast<double>(checker_counts().capacity); });
    metrics.gauge("skrumble_checks_running", "Checks in progress.",
                  [this] { return static_cast<double>(checker_counts().running); });
}

void BoardApi::health(std::function<void(BoardReply)> done) {
    // Every checker at work and the queue behind them full: a post now would be turned away.
    if (checkers_ && replay_queue_) {
        CheckerPool::Counts n = checker_counts();
        if (n.running >= n.capacity && checks_waiting() >= checking_.queue)
            return done(error_reply(503, "every checker is busy"));
    }
    auto job = [this, done](bool in_time) {
        if (!in_time) return done(error_reply(503, "the store queue is too long"));
        try {
            store_.ping();
            done(ok_reply({{"ok", true}}));
        } catch (const StoreError& e) {
            if (metrics_) metrics_->store_error();
            done(error_reply(503, "the store can't be reached"));
        }
    };
    if (!read_queue_) return job(true);
    if (!read_queue_->push(job)) done(error_reply(503, "the store queue is full"));
}

std::function<std::optional<BoardReply>()> BoardApi::shared_gate(
    std::vector<std::pair<SharedLimiter*, std::string>> keys) {
    if (keys.empty() || !keys.front().first) return nullptr;
    return [this, keys = std::move(keys)]() -> std::optional<BoardReply> {
        for (const auto& [limiter, key] : keys) {
            bool failed = false;
            if (int wait = limiter->check(key, &failed)) return too_many(wait);
            if (failed && metrics_) metrics_->store_error();
        }
        return std::nullopt;
    };
}

BoardApi::~BoardApi() {
    stop_checks();
    replay_queue_.reset();
}

void BoardApi::stop_checks() {
    if (checkers_) checkers_->stop();
}

CheckerPool::Counts BoardApi::checker_counts() const { return checkers_ ? checkers_->counts() : CheckerPool::Counts{}; }

std::size_t BoardApi::checks_waiting() const { return replay_queue_ ? replay_queue_->waiting() : 0; }

BoardReply BoardApi::handle(const BoardRequest& req, const std::string& path) {
    try {
        Step s = plan(req, path);
        if (s.gate)
            if (auto r = s.gate()) return std::move(*r);
        if (s.check) {
            ReplayCheck::Verdict v = s.check();
            if (v.status != 200) return refusal(v);
        }
        return s.store_call ? s.store_call() : std::move(s.reply);
    } catch (const std::bad_alloc&) {
        return out_of_memory();
    }
}

void BoardApi::handle_async(const BoardRequest& req, const std::string& path, std::function<void(BoardReply)> done) {
    Step s;
    try {
        s = plan(req, path);
    } catch (const std::bad_alloc&) {
        return done(out_of_memory());
    }
    auto shared_done = std::make_shared<std::function<void(BoardReply)>>(std::move(done));
    if (!s.check || !replay_queue_) return queue_store_call(std::move(s), std::move(shared_done));
    // The replay plays on its own queue; only a score it gives goes on to the write queue.
    auto step = std::make_shared<Step>(std::move(s));
    bool queued = replay_queue_->push([this, step, shared_done](bool in_time) {
        if (!in_time) {
            ++checks_turned_away_;
            return (*shared_done)(checker_busy());
        }
        // Over the shared allowance: refused before a checker's time goes on it.
        if (step->gate)
            if (auto r = step->gate()) return (*shared_done)(std::move(*r));
        step->gate = nullptr;
        ReplayCheck::Verdict v;
        try {
            v = step->check();
        } catch (const std::bad_alloc&) {
            return (*shared_done)(out_of_memory());
        }
        if (v.status != 200) return (*shared_done)(refusal(v));
        step->check = nullptr;
        queue_store_call(std::move(*step), shared_done);
    });
    if (!queued) {
        ++checks_turned_away_;
        (*shared_done)(checker_busy());
    }
}

void BoardApi::queue_store_call(Step s, std::shared_ptr<std::function<void(BoardReply)>> done) {
    WorkQueue* q = s.writes ? write_queue_.get() : read_queue_.get();
    if (!s.store_call || !q) {
        if (s.store_call && s.gate)
            if (auto r = s.gate()) return (*done)(std::move(*r));
        return (*done)(s.store_call ? s.store_call() : std::move(s.reply));
    }
    bool queued = q->push([call = std::move(s.store_call), gate = std::move(s.gate), done](bool in_time) {
        if (!in_time) return (*done)(resting());
        if (gate)
            if (auto r = gate()) return (*done)(std::move(*r));
        (*done)(call());
    });
    if (!queued) (*done)(resting());
}

BoardApi::Step BoardApi::plan(const BoardRequest& req, const std::string& path) {
    auto only = [&](const char* method, Step (BoardApi::*fn)(const BoardRequest&)) {
        if (req.method == method) return (this->*fn)(req);
        BoardReply r = error_reply(405, std::string("use ") + method);
        r.headers.emplace_back("Allow", method);
        return now(std::move(r));
    };
    if (path == "/api/version") return only("GET", &BoardApi::version);
    if (path == "/api/scores/delete") return only("POST", &BoardApi::delete_scores);
    if (path == "/api/replays") return only("GET", &BoardApi::read_replay);
    if (path == "/api/scores") {
        if (req.method == "POST") return post_score(req);
        return only("GET", &BoardApi::read_board);
    }
    return now(error_reply(404, "no such path"));
}

BoardApi::Step BoardApi::version(const BoardRequest& req) {
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return now(error_reply(400, e));
    if (std::string e = check_game(q["game"]); !e.empty()) return now(error_reply(400, e));
    auto body = notice_.reply();
    if (!body) return now(error_reply(404, "no update notice"));
    BoardReply r;
    r.body = *body;
    return now(std::move(r));
}

BoardApi::Step BoardApi::read_board(const BoardRequest& req) {
    if (int wait = reads_.check(req.client)) return now(too_many(wait));
    // Only a target that was answered 200 is ever kept, so a kept reply skips the checks too.
    std::optional<unsigned long long> generation = store_.generation();
    if (generation)
        if (auto body = replies_.find(req.target, *generation)) {
            BoardReply r;
            r.body = std::move(*body);
            return now(std::move(r));
        }
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return now(error_reply(400, e));
    if (std::string e = check_game(q["game"]); !e.empty()) return now(error_reply(400, e));
    const std::string board = q["board"];
    if (std::string e = check_board(board, clock_() / DAY_S, false); !e.empty()) return now(error_reply(400, e));
    const std::string player = q["player"];
    if (!player.empty())
        if (std::string e = check_player(player); !e.empty()) return now(error_reply(400, e));
    int limit = DEFAULT_LIMIT;
    if (q.count("limit")) {
        const std::string& l = q["limit"];
        bool digits = !l.empty() && l.size() <= 3 && l.find_first_not_of("0123456789") == std::string::npos;
        limit = digits ? std::stoi(l) : 0;
        if (limit < 1 || limit > MAX_LIMIT) return now(error_reply(400, "limit must be from 1 to 100"));
    }
    // The generation is taken before the store is read: a post landing meanwhile moves it, so what
    // this read saw is never kept as newer than it is.
    return {{}, stored(store_, metrics_, "board read", player, [this, board, player, limit, generation, target = req.target](ScoreStore& store) {
                return board_reply(store, board, player, limit, generation, target);
            }),
            false, nullptr, shared_gate({{shared_reads_.get(), req.client}})};
}

BoardReply BoardApi::board_reply(ScoreStore& store, const std::string& board, const std::string& player, int limit,
                                 std::optional<unsigned long long> generation, const std::string& target) {
    BoardView v;
    if (!per_board_) {
        v = store.board(board, player, limit);
    } else {
        // One read gives the counter, the total and the player's row, and the top rows only when the
        // counter has moved past the kept ones.
        std::optional<BoardTops::Kept> kept = tops_.latest(board, limit);
        BoardHead head = store.head(board, player, limit, kept ? std::optional(kept->version) : std::nullopt);
        if (head.top) {
            v.top = std::move(*head.top);
            if (head.version) tops_.keep(board, limit, *head.version, v.top);
        } else {
            v.top = *kept->rows;
            for (BoardRow& row : v.top) row.you = !player.empty() && row.player == player;
        }
        v.total = head.total;
        v.you = std::move(head.you);
    }
    json top = json::array();
    for (const BoardRow& r : v.top) top.push_back(row_json(r));
    BoardReply r = ok_reply({{"top", top}, {"total", v.total}, {"you", v.you ? row_json(*v.you) : json(nullptr)}});
    if (generation) replies_.keep(target, *generation, r.body);
    return r;
}

// The write limits, on the head alone, before its body is read: the address's allowance, and the
// player's when the query names the player (the body must then name the same one).
std::optional<BoardReply> BoardApi::admit(const BoardRequest& head, const std::string& path) {
    if (head.method != "POST" || (path != "/api/scores" && path != "/api/scores/delete")) return std::nullopt;
    if (!is_json_type(head.content_type)) return error_reply(415, "send application/json");
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(head.target, q); !e.empty()) return error_reply(400, e);
    if (q.count("player"))
        if (std::string e = check_player(q["player"]); !e.empty()) return error_reply(400, e);
    if (int wait = writes_by_addr_.check(head.client)) return too_many(wait);
    if (q.count("player"))
        if (int wait = writes_by_player_.check(q["player"])) return too_many(wait);
    return std::nullopt;
}

// The player's allowance, unless the head's admission already counted it: nothing, or the refusal.
std::optional<BoardReply> BoardApi::limit_writer(const BoardRequest& req, const std::string& player) {
    std::map<std::string, std::string> q;
    parse_query(req.target, q);
    if (q.count("player") && q["player"] != player)
        return error_reply(400, "the player in the query and in the body differ");
    if (req.admitted && q.count("player")) return std::nullopt;
    if (int wait = writes_by_player_.check(player)) return too_many(wait);
    return std::nullopt;
}

BoardApi::Step BoardApi::post_score(const BoardRequest& req) {
    if (!is_json_type(req.content_type)) return now(error_reply(415, "send application/json"));
    if (!req.admitted)
        if (int wait = writes_by_addr_.check(req.client)) return now(too_many(wait));
    json body;
    if (std::string e = parse_flat_object(req.body, body, "replay", ReplayCheck::MAX_REPLAY_TEXT); !e.empty())
        return now(error_reply(400, e));
    for (const char* key : {"game", "board", "player", "name_code"})
        if (!body.contains(key) || !body[key].is_string()) return now(error_reply(400, std::string(key) + " is missing"));
    for (const char* key : {"version", "meta", "replay"})
        if (body.contains(key) && !body[key].is_string()) return now(error_reply(400, std::string(key) + " must be text"));
    if (!body.contains("score")) return now(error_reply(400, "score is missing"));
    ScoreEntry e{text_field(body, "board"), text_field(body, "player"), "", 0};
    const long long now_s = clock_();
    for (const std::string& problem :
         {check_game(text_field(body, "game")), check_board(e.board, now_s / DAY_S, true), check_player(e.player),
          check_name_code(text_field(body, "name_code")), check_score(body["score"])})
        if (!problem.empty()) return now(error_reply(400, problem));
    if (std::string why = check_board_open(e.board, now_s); !why.empty()) return now(error_reply(422, why));
    if (auto refused = limit_writer(req, e.player)) return now(std::move(*refused));
    e.score = body["score"].get<long long>();
    e.name = lb_name(text_field(body, "name_code"));
    auto replay = std::make_shared<std::string>();
    if (body.contains("replay") && !base64_decode(text_field(body, "replay"), *replay))
        return now(error_reply(400, "replay must be base64"));
    // What the run came to as the checker played it; unplayed (--trust-scores), only its bytes tell.
    auto fingerprint = std::make_shared<std::string>(checking_.trust_scores ? ReplayCheck::digest(*replay) : "");
    Step step{{}, stored(store_, metrics_, "post", e.player, [e, replay, fingerprint](ScoreStore& store) {
                  // A run already kept for another player is theirs, whoever posts it again.
                  if (!replay->empty()) {
                      const std::string owner = store.keep_run(e, *replay, *fingerprint);
                      if (!owner.empty()) return error_reply(422, "that run is already on the board as another player's");
                  }
                  store.post(e);
                  return ok_reply({{"ok", true}});
              }),
              true, nullptr,
              shared_gate({{shared_writes_by_addr_.get(), req.client}, {shared_writes_by_player_.get(), e.player}})};
    if (checking_.trust_scores) return step;
    // Only a score its replay reproduces goes on the board.
    if (replay->empty()) return now(error_reply(422, "a score needs the replay of its round"));
    step.check = [pool = checkers_.get(), replay, fingerprint, date = e.board.substr(e.board.find(':') + 1),
                  score = e.score] {
        ReplayCheck::Verdict v = pool->check(*replay, date, score);
        // A checker that names no run leaves only the bytes to know it by.
        *fingerprint = v.fingerprint.empty() ? ReplayCheck::digest(*replay) : v.fingerprint;
        return v;
    };
    return step;
}

// The kept replay of a player's best on a board, base64 in {"replay": ..., "name": ..., "score": ...}.
// player= names the player; row= the row of the board's top list, so anyone may watch the best
// without learning their ids, which delete scores. form=stored asks for the run not deflated.
BoardApi::Step BoardApi::read_replay(const BoardRequest& req) {
    if (int wait = reads_.check(req.client)) return now(too_many(wait));
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return now(error_reply(400, e));
    if (std::string e = check_game(q["game"]); !e.empty()) return now(error_reply(400, e));
    const std::string board = q["board"];
    if (std::string e = check_board(board, clock_() / DAY_S, false); !e.empty()) return now(error_reply(400, e));
    const std::string player = q["player"];
    const std::string form = q["form"];
    if (!form.empty() && form != "stored") return now(error_reply(400, "form must be stored or absent"));
    int row = 0;
    if (q.count("row")) {
        const std::string& r = q["row"];
        bool digits = !r.empty() && r.size() <= 3 && r.find_first_not_of("0123456789") == std::string::npos;
        row = digits ? std::stoi(r) : 0;
        if (row < 1 || row > MAX_LIMIT) return now(error_reply(400, "row must be from 1 to 100"));
        if (!player.empty()) return now(error_reply(400, "give a player or a row, not both"));
    } else if (std::string e = check_player(player); !e.empty()) {
        return now(error_reply(400, e));
    }
    return {{}, stored(store_, metrics_, "replay read", player, [board, player, row, form](ScoreStore& store) {
                BoardRow who;
                who.player = player;
                if (row > 0) {
                    BoardView v = store.board(board, "", row);
                    if (static_cast<int>(v.top.size()) < row) return error_reply(404, "the board has no such row");
                    who = v.top[static_cast<std::size_t>(row - 1)];
                }
                std::string bytes = store.replay(board, who.player);
                if (bytes.empty()) return error_reply(404, "no replay of that score is kept");
                if (form == "stored") bytes = stored_form(bytes);
                json j = {{"replay", base64_encode(bytes)}};
                if (row > 0) j.update({{"name", who.name}, {"score", who.score}, {"rank", who.rank}});
                return ok_reply(j);
            }),
            false, nullptr, shared_gate({{shared_reads_.get(), req.client}})};
}

BoardApi::Step BoardApi::delete_scores(const BoardRequest& req) {
    if (!is_json_type(req.content_type)) return now(error_reply(415, "send application/json"));
    if (!req.admitted)
        if (int wait = writes_by_addr_.check(req.client)) return now(too_many(wait));
    json body;
    if (std::string e = parse_flat_object(req.body, body); !e.empty()) return now(error_reply(400, e));
    const std::string player = text_field(body, "player");
    for (const std::string& problem : {check_game(text_field(body, "game")), check_player(player)})
        if (!problem.empty()) return now(error_reply(400, problem));
    if (auto refused = limit_writer(req, player)) return now(std::move(*refused));
    return {{}, stored(store_, metrics_, "delete", player, [player](ScoreStore& store) {
                return ok_reply({{"ok", true}, {"boards", store.erase(player)}});
            }),
            true, nullptr,
            shared_gate({{shared_writes_by_addr_.get(), req.client}, {shared_writes_by_player_.get(), player}})};
}
