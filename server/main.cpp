// skrumble-board: the web service behind the game's daily leaderboard and update notice.
#include <iostream>
#include <memory>
#include <optional>

#include "board_api.h"
#include "board_options.h"
#include "http_server.h"
#include "redis_store.h"
#include "replay_check.h"
#include "router.h"
#include "sqlite_store.h"
#include "static_files.h"

namespace {
constexpr std::size_t REPLAY_QUEUE = 4;
// A release build checks a 150 s round in a fraction of a second; sanitizer builds take seconds.
constexpr std::chrono::milliseconds REPLAY_DEADLINE{10000};
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opt = parse_board_options(argc, argv, error);
    if (!opt) {
        std::cerr << "skrumble-board: " << error << "\n" << BOARD_USAGE;
        return 2;
    }
    if (opt->help) {
        std::cout << BOARD_USAGE;
        return 0;
    }
    std::unique_ptr<ScoreStore> store;
    try {
        if (opt->redis_host.empty())
            store = std::make_unique<SqliteStore>(opt->db);
        else
            store = std::make_unique<RedisStore>(opt->redis_host, opt->redis_port);
    } catch (const StoreError& e) {
        std::cerr << "skrumble-board: " << e.what() << "\n";
        return 1;
    }
    VersionNotice notice(opt->version_file, opt->public_url);
    // A few posts may wait for the checker; a flood is told to come back, and reads never wait.
    std::optional<ReplayCheck> check;
    if (opt->trust_scores)
        std::cerr << "skrumble-board: --trust-scores: posted scores are stored without playing their replays back;"
                     " anyone can post any score. For local tests and load benchmarks only.\n";
    else
        check.emplace(REPLAY_QUEUE, REPLAY_DEADLINE);
    BoardApi api(*store, notice, opt->rate_reads, opt->rate_writes, check ? &*check : nullptr);
    Router router;
    router.add("/api/", [&api](const BoardRequest& req, const std::string& path) { return api.handle(req, path); });
    // The game's page at the same address, so it reaches its board without crossing origins.
    std::optional<StaticFiles> site;
    if (!opt->web_dir.empty()) {
        site.emplace(opt->web_dir);
        if (!site->ok()) {
            std::cerr << "skrumble-board: --web: no directory " << opt->web_dir << "\n";
            return 2;
        }
        router.add("/", [&site](const BoardRequest& req, const std::string& path) { return site->handle(req, path); });
    }
    std::cerr << "skrumble-board: boards in " << store->describe() << "\n";
    HttpServer server(*opt, router);
    return server.run();
}
