/*
 * Saves finished rounds' replays and reads a scored daily back. The recorder's callback leads to
 * keep_daily for a scored daily and to a direct write when a record path was given; both go
 * through write_replay_file. restore_daily reads what keep_daily stored, so the two must build the
 * same file name from the date.
 */
#include "app/replay_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "sim/game.h"
#include "sim/record/replay_recorder.h"
#include "sim/online/online.h"

namespace fs = std::filesystem;

namespace {
// The whole file, or false. Plain stdio: the web build carries no iostreams.
bool read_whole(const std::string& path, std::string& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[16384];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Buffered bytes can still fail at the flush or the close, so all three results count. Each call
// stands before "&& ok" so that it runs even after an earlier failure.
bool write_whole(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}
}  // namespace

bool write_replay_file(const std::string& path, const std::string& bytes) {
    // The rename comes only after a complete write, so a failed write leaves an earlier file at
    // path untouched.
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    if (!write_whole(tmp, bytes)) {
        std::fprintf(stderr, "skrumble: could not write the replay %s\n", path.c_str());
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "skrumble: could not put the replay %s in place (%s)\n", path.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

void ReplayFiles::attach(ReplayRecorder& rec) {
    // The callback captures this, so this object must outlive the recorder's use of it.
    rec.on_done = [this](const Replay& r, const std::string& bytes, bool scored_daily) {
        if (scored_daily) keep_daily(r.start.date, bytes);
        if (!record_.empty()) write_replay_file(record_, bytes);
    };
}

void ReplayFiles::restore_daily(Game& g) const {
    if (g.progress.daily_date.empty() || g.online.lb_replay_date == g.progress.daily_date) return;
    std::string bytes;
    if (!read_whole(dir_ + "/daily-" + g.progress.daily_date + ".skr", bytes) || bytes.empty()) return;
    keep_daily_replay(g.online, std::move(bytes), g.progress.daily_date);
}

void ReplayFiles::keep_daily(const std::string& date, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // A day has one scored go, so its date names it, and names sort oldest first.
    if (!write_replay_file(dir_ + "/daily-" + date + ".skr", bytes)) return;
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir_, ec))
        if (e.path().extension() == ".skr" && e.path().filename().string().rfind("daily-", 0) == 0)
            kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    // With 12 files, i + 10 < 12 holds for 0 and 1, so the two oldest go. Adding KEEP to i, not
    // subtracting it from the size, avoids unsigned wrap-around with fewer than ten files.
    for (std::size_t i = 0; i + KEEP < kept.size(); ++i) fs::remove(kept[i], ec);
}
