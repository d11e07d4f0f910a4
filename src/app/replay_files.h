#pragma once
#include <string>

class Game;
class ReplayRecorder;

// Where finished rounds' replays go: every scored daily into the data directory's replays
// folder (the newest ten kept), and with --record each free or daily round into that file.
class ReplayFiles {
public:
    ReplayFiles(std::string data_dir, std::string record_file)
        : dir_(std::move(data_dir) + "/replays"), record_(std::move(record_file)) {}
    // Hands the recorder its on_done.
    void attach(ReplayRecorder& rec);
    // The newest ten are kept; older ones are removed.
    static constexpr int KEEP = 10;
    const std::string& dir() const { return dir_; }
    // Gives a game just started its last scored daily's replay again, so a post made after a
    // restart (the board turned on later) still carries it.
    void restore_daily(Game& g) const;

private:
    void keep_daily(const std::string& date, const std::string& bytes);
    std::string dir_;
    std::string record_;
};

// Writes bytes to path through a temporary file; false (with a message on stderr) when it fails.
bool write_replay_file(const std::string& path, const std::string& bytes);
