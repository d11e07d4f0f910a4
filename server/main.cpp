// skrumble-board: the web service behind the game's daily leaderboard and update notice.
#include <iostream>
#include <memory>
#include <optional>

#include "board_api.h"
#include "board_options.h"
#include "http_server.h"
#include "redis_store.h"
#include "router.h"
#include "sqlite_store.h"
#include "static_files.h"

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
    BoardApi api(*store, notice, opt->rate_reads, opt->rate_writes);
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
