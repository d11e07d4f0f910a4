#include "sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "work_queue.h"

namespace {

// In WAL mode a commit has been written to the log (the OS holds it) before
// sqlite3_step returns, so a 200 sent after it survives kill -9 of the service.
// NORMAL leaves the fsync to checkpoints: only an OS crash or power cut could
// lose the last commits, and the writers never queue behind a disk flush.
const char* const SCHEMA = R"(
PRAGMA journal_mode=WAL;
CREATE TABLE IF NOT EXISTS scores(
  board TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,
  score INTEGER NOT NULL, reached INTEGER NOT NULL,
  PRIMARY KEY(board, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_rank ON scores(board, score DESC, reached);
CREATE INDEX IF NOT EXISTS scores_player ON scores(player);
CREATE TABLE IF NOT EXISTS replays(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
  replay BLOB NOT NULL, digest TEXT NOT NULL, PRIMARY KEY(board, player)) WITHOUT ROWID;
-- digest: the run's fingerprint, what happened in it, not its bytes.
CREATE INDEX IF NOT EXISTS replays_digest ON replays(board, digest);
CREATE TABLE IF NOT EXISTS boards(board TEXT PRIMARY KEY, players INTEGER NOT NULL,
  changes INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS scores_in AFTER INSERT ON scores BEGIN
  INSERT INTO boards(board, players) VALUES(new.board, 1)
    ON CONFLICT(board) DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER IF NOT EXISTS scores_out AFTER DELETE ON scores BEGIN
  UPDATE boards SET players = players - 1 WHERE board = old.board;
  UPDATE bands SET players = players - 1 WHERE board = old.board AND band = old.score >> 10;
END;
-- Players per band of 1024 points, so a rank counts bands above and only the
-- rows of its own band, not every row above it.
CREATE TABLE IF NOT EXISTS bands(board TEXT NOT NULL, band INTEGER NOT NULL, players INTEGER NOT NULL,
  PRIMARY KEY(board, band)) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS bands_in AFTER INSERT ON scores BEGIN
  INSERT INTO bands(board, band, players) VALUES(new.board, new.score >> 10, 1)
    ON CONFLICT(board, band) DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER IF NOT EXISTS bands_move AFTER UPDATE OF score ON scores
  WHEN old.score >> 10 != new.score >> 10 BEGIN
  UPDATE bands SET players = players - 1 WHERE board = old.board AND band = old.score >> 10;
  INSERT INTO bands(board, band, players) VALUES(new.board, new.score >> 10, 1)
    ON CONFLICT(board, band) DO UPDATE SET players = players + 1;
END;
)";

// Each board's change counter, moved by every row written to it or taken off it, whichever process
// writes: the instances' kept rows of a board hold while it stands. Added to older files here; the
// insert's step makes the board's row itself when it runs before scores_in.
const char* const CHANGES = R"(
CREATE TRIGGER IF NOT EXISTS changes_in AFTER INSERT ON scores BEGIN
  INSERT INTO boards(board, players, changes) VALUES(new.board, 0, 1)
    ON CONFLICT(board) DO UPDATE SET changes = changes + 1;
END;
CREATE TRIGGER IF NOT EXISTS changes_up AFTER UPDATE ON scores BEGIN
  UPDATE boards SET changes = changes + 1 WHERE board = new.board;
END;
CREATE TRIGGER IF NOT EXISTS changes_out AFTER DELETE ON scores BEGIN
  UPDATE boards SET changes = changes + 1 WHERE board = old.board;
END;
)";

// 1 + the players with a higher score: whole bands above, then the rows above
// within the player's own band.
const char* const RANK = R"(
SELECT 1 + (SELECT COALESCE(SUM(players), 0) FROM bands WHERE board = ?1 AND band > (?2 >> 10))
         + (SELECT COUNT(*) FROM scores WHERE board = ?1 AND score > ?2 AND score < (((?2 >> 10) + 1) << 10)))";

// A later post keeps the better score; the name always follows the newest post,
// and the time a score was reached moves only when the score does.
const char* const UPSERT = R"(
INSERT INTO scores(board, player, name, score, reached) VALUES(?1, ?2, ?3, ?4, ?5)
ON CONFLICT(board, player) DO UPDATE SET
  name = excluded.name,
  reached = CASE WHEN excluded.score > scores.score THEN excluded.reached ELSE scores.reached END,
  score = MAX(scores.score, excluded.score))";

// A writer ahead of the others for longer than this is stuck.
constexpr auto STUCK = std::chrono::milliseconds(250);

// Another process holding the write lock: wait in 1 ms steps, giving up after half
// a second (its writes take a millisecond or two; one holding on longer is stuck,
// and a fast 503 beats the game's time-out) or at the queued job's deadline.
int busy_wait(void*, int tries) {
    if (tries >= 500 || WorkQueue::Clock::now() + std::chrono::milliseconds(1) >= WorkQueue::current_deadline())
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

}  // namespace

struct SqliteStore::Conn {
    sqlite3* db = nullptr;
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *rollback = nullptr, *upsert = nullptr, *top = nullptr,
                 *total = nullptr, *mine = nullptr, *higher = nullptr, *erase = nullptr,
                 *head = nullptr;

    ~Conn() {
        for (sqlite3_stmt* s : {begin, commit, rollback, upsert, top, total, mine, higher, erase, head}) sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
    [[noreturn]] void fail(const char* what) const {
        throw StoreError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) fail("prepare");
        return s;
    }
    void run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail("step");
    }
    void text(sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
};

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    auto c = open_conn();
    char* err = nullptr;
    if (sqlite3_exec(c->db, SCHEMA, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown";
        sqlite3_free(err);
        throw StoreError("cannot set up " + path_ + ": " + msg);
    }
    // A file from before the counters: the column is added once ("duplicate column" after that).
    sqlite3_exec(c->db, "ALTER TABLE boards ADD COLUMN changes INTEGER NOT NULL DEFAULT 0", nullptr, nullptr, nullptr);
    if (sqlite3_exec(c->db, CHANGES, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown";
        sqlite3_free(err);
        throw StoreError("cannot set up " + path_ + ": " + msg);
    }
    give(std::move(c));
    // The watch starts before the first request, so no other process's commit slips past it.
    auto watch = open_conn();
    sqlite3_stmt* version = watch->prepare("PRAGMA data_version");
    long long seen = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int64(version, 0) : -1;
    sqlite3_reset(version);
    checkpointer_ = std::thread([this, c = std::move(watch), version, seen]() mutable {
        checkpoints(*c, version, seen);
        sqlite3_finalize(version);
    });
}

SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(stop_mu_);
        stopping_ = true;
    }
    stop_cv_.notify_all();
    if (checkpointer_.joinable()) checkpointer_.join();
}

void SqliteStore::checkpoints(Conn& c, sqlite3_stmt* version, long long seen) {
    std::unique_lock lock(stop_mu_);
    for (int tick = 1; !stop_cv_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; }); ++tick) {
        lock.unlock();
        // Commits by any other connection, ours or another process's, move it: replies kept from
        // before then are stale.
        if (sqlite3_step(version) == SQLITE_ROW) {
            long long v = sqlite3_column_int64(version, 0);
            if (v != seen) ++generation_;
            seen = v;
        }
        sqlite3_reset(version);
        // PASSIVE never waits for readers or the writer; what it can't copy now it copies next time.
        if (tick % 10 == 0) sqlite3_wal_checkpoint_v2(c.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// A writer ahead that has waited long already is stuck (another process holds the file's write lock,
// say): the writers behind it give up at once rather than each wait out its own deadline.
std::unique_lock<std::timed_mutex> SqliteStore::lock_writes() {
    using Clock = WorkQueue::Clock;
    std::unique_lock lock(write_mu_, std::try_to_lock);
    if (!lock.owns_lock()) {
        auto deadline = WorkQueue::current_deadline();
        auto stuck_at = Clock::time_point(Clock::duration(write_since_.load())) + STUCK;
        if (deadline == Clock::time_point::max())
            lock.lock();
        else if (!lock.try_lock_until(std::min(deadline, stuck_at)))
            throw StoreError("the writer ahead is stuck");
    }
    write_since_ = Clock::now().time_since_epoch().count();
    return lock;
}

std::string SqliteStore::describe() const { return "sqlite:" + path_; }

std::unique_ptr<SqliteStore::Conn> SqliteStore::open_conn() {
    auto c = std::make_unique<Conn>();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &c->db, flags, nullptr) != SQLITE_OK) c->fail(("cannot open " + path_).c_str());
    sqlite3_busy_handler(c->db, busy_wait, nullptr);
    // Pages straight from the mapped file, not copied into each connection's cache.
    sqlite3_exec(c->db, "PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456; PRAGMA wal_autocheckpoint=0;"
                 " PRAGMA journal_size_limit=67108864",
                 nullptr, nullptr, nullptr);
    return c;
}

std::unique_ptr<SqliteStore::Conn> SqliteStore::take() {
    {
        std::lock_guard lock(pool_mu_);
        if (!pool_.empty()) {
            auto c = std::move(pool_.back());
            pool_.pop_back();
            return c;
        }
    }
    auto c = open_conn();
    // Statements are prepared after the schema exists.
    c->begin = c->prepare("BEGIN");
    c->commit = c->prepare("COMMIT");
    c->rollback = c->prepare("ROLLBACK");
    c->upsert = c->prepare(UPSERT);
    c->top = c->prepare("SELECT player, name, score FROM scores WHERE board = ?1 ORDER BY score DESC, reached LIMIT ?2");
    c->total = c->prepare("SELECT players FROM boards WHERE board = ?1");
    c->mine = c->prepare("SELECT name, score FROM scores WHERE board = ?1 AND player = ?2");
    c->higher = c->prepare(RANK);
    c->erase = c->prepare("DELETE FROM scores WHERE player = ?1");
    c->head = c->prepare("SELECT players, changes FROM boards WHERE board = ?1");
    return c;
}

void SqliteStore::give(std::unique_ptr<Conn> c) {
    if (!c->upsert) return;  // the set-up connection, not prepared
    std::lock_guard lock(pool_mu_);
    pool_.push_back(std::move(c));
}

long long SqliteStore::next_reached() {
    using namespace std::chrono;
    long long now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    long long last = last_reached_.load();
    while (!last_reached_.compare_exchange_weak(last, std::max(now, last + 1))) {
    }
    return std::max(now, last + 1);
}

void SqliteStore::post(const ScoreEntry& e) {
    auto lock = lock_writes();
    auto c = take();
    sqlite3_stmt* s = c->upsert;
    c->text(s, 1, e.board);
    c->text(s, 2, e.player);
    c->text(s, 3, e.name);
    sqlite3_bind_int64(s, 4, e.score);
    sqlite3_bind_int64(s, 5, next_reached());
    int rc = sqlite3_step(s);
    ++generation_;
    lock.unlock();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    finish_write(std::move(c), rc, "post");
}

// A connection whose write was refused (busy, say) is still good: it goes back to the pool.
void SqliteStore::finish_write(std::unique_ptr<Conn> c, int rc, const char* what) {
    if (rc == SQLITE_DONE) return give(std::move(c));
    StoreError error(std::string(what) + ": " + sqlite3_errmsg(c->db));
    give(std::move(c));
    throw error;
}

// A statement run once: texts bound from 1 on, and a blob at blob_at when it is not -1.
int SqliteStore::one_off(Conn& c, const char* sql, std::initializer_list<std::string> texts, const std::string* blob,
                         int blob_at, std::string* column0) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c.db, sql, -1, &s, nullptr) != SQLITE_OK) c.fail("prepare");
    int i = 1;
    for (const std::string& t : texts) c.text(s, i++, t);
    if (blob) sqlite3_bind_blob(s, blob_at, blob->data(), static_cast<int>(blob->size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && column0) {
        const void* p = sqlite3_column_blob(s, 0);
        column0->assign(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        rc = SQLITE_DONE;
    }
    sqlite3_finalize(s);
    return rc;
}

std::string SqliteStore::keep_run(const ScoreEntry& e, const std::string& replay, const std::string& fingerprint) {
    auto lock = lock_writes();
    auto c = take();
    // IMMEDIATE takes the file's write lock first, so no other process's keep comes between the
    // look and the keep.
    int rc = one_off(*c, "BEGIN IMMEDIATE", {}, nullptr, -1);
    std::string owner;
    if (rc == SQLITE_DONE)
        rc = one_off(*c, "SELECT player FROM replays WHERE board = ?1 AND digest = ?2 AND player != ?3 LIMIT 1",
                     {e.board, fingerprint, e.player}, nullptr, -1, &owner);
    // Only a better score's replay replaces the kept one.
    if (rc == SQLITE_DONE && owner.empty())
        rc = one_off(*c,
                     "INSERT INTO replays(board, player, score, digest, replay) VALUES(?1, ?2, ?3, ?4, ?5) "
                     "ON CONFLICT(board, player) DO UPDATE SET score = excluded.score, replay = excluded.replay, "
                     "digest = excluded.digest WHERE excluded.score > replays.score",
                     {e.board, e.player, std::to_string(e.score), fingerprint}, &replay, 5);
    if (rc == SQLITE_DONE) rc = one_off(*c, "COMMIT", {}, nullptr, -1);
    if (rc != SQLITE_DONE) sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    lock.unlock();
    finish_write(std::move(c), rc, "keep replay");
    return owner;
}

std::string SqliteStore::replay(const std::string& board, const std::string& player) {
    auto c = take();
    std::string out;
    int rc = one_off(*c, "SELECT replay FROM replays WHERE board = ?1 AND player = ?2", {board, player}, nullptr, -1,
                     &out);
    if (rc != SQLITE_DONE) c->fail("replay");
    give(std::move(c));
    return out;
}

std::optional<BoardRow> SqliteStore::player_row(Conn& c, const std::string& board, const std::string& player) {
    std::optional<BoardRow> out;
    if (player.empty()) return out;
    c.text(c.mine, 1, board);
    c.text(c.mine, 2, player);
    if (sqlite3_step(c.mine) == SQLITE_ROW) {
        BoardRow me;
        me.name = reinterpret_cast<const char*>(sqlite3_column_text(c.mine, 0));
        me.score = sqlite3_column_int64(c.mine, 1);
        me.you = true;
        c.text(c.higher, 1, board);
        sqlite3_bind_int64(c.higher, 2, me.score);
        if (sqlite3_step(c.higher) == SQLITE_ROW) me.rank = sqlite3_column_int64(c.higher, 0);
        sqlite3_reset(c.higher);
        out = std::move(me);
    }
    sqlite3_reset(c.mine);
    return out;
}

std::vector<BoardRow> SqliteStore::top_rows(Conn& c, const std::string& board, const std::string& player, int limit) {
    std::vector<BoardRow> out;
    c.text(c.top, 1, board);
    sqlite3_bind_int(c.top, 2, limit);
    int rc;
    long long prev_score = -1, prev_rank = 0, index = 0;
    while ((rc = sqlite3_step(c.top)) == SQLITE_ROW) {
        ++index;
        BoardRow r;
        r.score = sqlite3_column_int64(c.top, 2);
        // Rows come best first, so the players above a row are the rows above it
        // with a higher score; tied rows share the first one's rank.
        r.rank = r.score == prev_score ? prev_rank : index;
        prev_score = r.score;
        prev_rank = r.rank;
        r.name = reinterpret_cast<const char*>(sqlite3_column_text(c.top, 1));
        r.player = reinterpret_cast<const char*>(sqlite3_column_text(c.top, 0));
        r.you = !player.empty() && player == r.player;
        out.push_back(std::move(r));
    }
    sqlite3_reset(c.top);
    if (rc != SQLITE_DONE) c.fail("board");
    return out;
}

BoardHead SqliteStore::head(const std::string& board, const std::string& player, int limit,
                            std::optional<unsigned long long> kept) {
    auto c = take();
    BoardHead h;
    c->run(c->begin);
    try {
        c->text(c->head, 1, board);
        h.version = 0;
        if (sqlite3_step(c->head) == SQLITE_ROW) {
            h.total = sqlite3_column_int64(c->head, 0);
            h.version = static_cast<unsigned long long>(sqlite3_column_int64(c->head, 1));
        }
        sqlite3_reset(c->head);
        if (h.version != kept) h.top = top_rows(*c, board, player, limit);
        h.you = player_row(*c, board, player);
        c->run(c->commit);
    } catch (...) {
        c->run(c->rollback);
        throw;
    }
    give(std::move(c));
    return h;
}

void SqliteStore::ping() {
    auto c = take();
    c->text(c->head, 1, "daily:2020-01-01");
    int rc = sqlite3_step(c->head);
    sqlite3_reset(c->head);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) c->fail("ping");
    give(std::move(c));
}

BoardView SqliteStore::board(const std::string& board, const std::string& player, int limit) {
    auto c = take();
    BoardView v;
    // One read transaction, so top, total and the player's rank agree.
    c->run(c->begin);
    try {
        v.top = top_rows(*c, board, player, limit);

        c->text(c->total, 1, board);
        if (sqlite3_step(c->total) == SQLITE_ROW) v.total = sqlite3_column_int64(c->total, 0);
        sqlite3_reset(c->total);

        v.you = player_row(*c, board, player);
        c->run(c->commit);
    } catch (...) {
        c->run(c->rollback);
        throw;
    }
    give(std::move(c));
    return v;
}

long long SqliteStore::erase(const std::string& player) {
    auto lock = lock_writes();
    auto c = take();
    c->text(c->erase, 1, player);
    int rc = sqlite3_step(c->erase);
    long long n = sqlite3_changes(c->db);
    sqlite3_reset(c->erase);
    if (rc == SQLITE_DONE) rc = one_off(*c, "DELETE FROM replays WHERE player = ?1", {player}, nullptr, -1);
    ++generation_;
    lock.unlock();
    finish_write(std::move(c), rc, "delete");
    return n;
}
