#pragma once
#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "score_store.h"

struct sqlite3;
struct sqlite3_stmt;

// The embedded default: one SQLite file in WAL mode. Each worker thread takes a
// connection of its own from a small pool; readers never wait for the writer.
class SqliteStore : public ScoreStore {
public:
    explicit SqliteStore(std::string path);  // throws StoreError when the file can't be opened
    ~SqliteStore() override;

    void post(const ScoreEntry& e) override;
    BoardView board(const std::string& board, const std::string& player, int limit) override;
    long long erase(const std::string& player) override;
    std::string describe() const override;
    std::string keep_run(const ScoreEntry& e, const std::string& replay, const std::string& fingerprint) override;
    std::string replay(const std::string& board, const std::string& player) override;
    std::optional<unsigned long long> generation() const override { return generation_.load(); }
    BoardHead head(const std::string& board, const std::string& player, int limit,
                   std::optional<unsigned long long> kept) override;
    void ping() override;

    struct Conn;

private:
    std::unique_ptr<Conn> open_conn();
    std::unique_ptr<Conn> take();
    void give(std::unique_ptr<Conn> c);
    void finish_write(std::unique_ptr<Conn> c, int rc, const char* what);
    long long next_reached();
    static std::optional<BoardRow> player_row(Conn& c, const std::string& board, const std::string& player);
    static std::vector<BoardRow> top_rows(Conn& c, const std::string& board, const std::string& player, int limit);
    static int one_off(Conn& c, const char* sql, std::initializer_list<std::string> texts, const std::string* blob,
                       int blob_at, std::string* column0 = nullptr);
    std::unique_lock<std::timed_mutex> lock_writes();
    void checkpoints(Conn& c, sqlite3_stmt* version, long long seen);

    std::string path_;
    std::mutex pool_mu_;
    // Writers queue here rather than in SQLite's busy handler, which sleeps in
    // whole milliseconds; other processes on the same file still use that.
    // Either wait ends at the deadline of the work queue's job.
    std::timed_mutex write_mu_;
    std::atomic<long long> write_since_{0};  // when the writer holding it took it, steady clock
    // Moved after every write here, and when the background thread sees
    // another process's (PRAGMA data_version).
    std::atomic<unsigned long long> generation_{1};
    std::vector<std::unique_ptr<Conn>> pool_;
    std::atomic<long long> last_reached_{0};
    // Checkpoints (the only step that flushes to disk) run here, not in a
    // writer that a request is waiting on; it also watches for other writers.
    std::mutex stop_mu_;
    std::condition_variable stop_cv_;
    bool stopping_ = false;
    std::thread checkpointer_;
};
