// skrumble-board: the web service behind the game's daily leaderboard and update notice.
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "board_api.h"
#include "board_options.h"
#include "board_metrics.h"
#include "content/rules_version.h"
#include "http_server.h"
#include "ops_routes.h"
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
    RedisStore* redis = nullptr;
    try {
        if (!opt->redis_cluster.empty())
            store = std::make_unique<RedisStore>(opt->redis_cluster);
        else if (!opt->redis_host.empty())
            store = std::make_unique<RedisStore>(opt->redis_host, opt->redis_port);
        else
            store = std::make_unique<SqliteStore>(opt->db);
        redis = dynamic_cast<RedisStore*>(store.get());
    } catch (const StoreError& e) {
        std::cerr << "skrumble-board: " << e.what() << "\n";
        return 1;
    }
    VersionNotice notice(opt->version_file, opt->public_url);
    int threads = opt->threads > 0 ? opt->threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    ReplayChecking checking;
    checking.trust_scores = opt->trust_scores;
    checking.programs = opt->checkers;
    checking.memory_mb = opt->check_memory_mb;
    if (opt->check_seconds > 0) checking.budget = std::chrono::seconds(opt->check_seconds);
    Router router;
    // Made before the API so its store queues, finishing last jobs on the way out, still find the
    // connections' event loop.
    HttpServer server(*opt, router);
    std::unique_ptr<BoardApi> api_owner;
    try {
        api_owner = std::make_unique<BoardApi>(*store, notice, opt->rate_reads, opt->rate_writes, threads, checking);
    } catch (const std::runtime_error& e) {
        std::cerr << "skrumble-board: " << e.what() << "\n";
        return 1;
    }
    BoardApi& api = *api_owner;
    // Many instances on one Redis count each client against one allowance there.
    if (redis) api.share_limits(redis->nodes());
    api.keep_per_board(opt->kept_per_board);
    // SIGTERM: the checks still running end now with 503 (never acknowledged, so the game sends them
    // again), while the rest of what is in flight finishes.
    server.on_drain([&api] { api.stop_checks(); });
    BoardMetrics metrics;
    api.report_to(metrics);
    metrics.gauge("skrumble_connections", "Connections open.", [&server] { return server.connections(); });
    metrics.gauge("skrumble_draining", "1 while the instance drains for an exit.", [&server] {
        return server.draining() ? 1.0 : 0.0;
    });
    router.observe(metrics);
    OpsRoutes ops(api, metrics, opt->metrics_allow, [&server] { return server.draining(); });
    if (!ops.ok()) {
        std::cerr << "skrumble-board: " << ops.error() << "\n";
        return 2;
    }
    ops.add_to(router);
    router.add(
        "/api/",
        [&api](const BoardRequest& req, const std::string& path, Router::Done done) {
            api.handle_async(req, path, std::move(done));
        },
        [&api](const BoardRequest& head, const std::string& path) { return api.admit(head, path); });
    // The game's page at the same address, so it reaches its board without crossing origins.
    std::optional<StaticFiles> site;
    if (!opt->web_dir.empty()) {
        site.emplace(opt->web_dir);
        if (!site->ok()) {
            std::cerr << "skrumble-board: --web: no directory " << opt->web_dir << "\n";
            return 2;
        }
        router.add("/", [&site](const BoardRequest& req, const std::string& path, Router::Done done) {
            done(site->handle(req, path));
        });
    }
    std::cerr << "skrumble-board: boards in " << store->describe() << "\n";
    if (opt->trust_scores)
        std::cerr << "skrumble-board: --trust-scores: posted scores are stored without playing their replays back;"
                     " anyone can post any score. For local tests and load benchmarks only.\n";
    else {
        std::cerr << "skrumble-board: every posted score is checked by playing its replay back, rules";
        if (checking.programs.empty()) std::cerr << " " << RULES_VERSION;
        for (const auto& [rules, program] : checking.programs) std::cerr << " " << rules << " (" << program << ")";
        std::cerr << "\n";
    }
    return server.run();
}
