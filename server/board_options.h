#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "redis_nodes.h"

// What skrumble-board was started with.
struct BoardOptions {
    std::string listen_host = "127.0.0.1";
    int listen_port = 8080;        // 0 lets the system pick; the chosen port is printed at start-up
    std::string db = "skrumble-board.db";
    std::string redis_host;        // empty: the SQLite file
    int redis_port = 6379;
    std::vector<RedisAddress> redis_cluster;  // non-empty: a Redis Cluster, reached through these nodes
    std::string public_url;        // the base address clients use, for checking the update notice
    std::string version_file;      // empty: the update check answers 404
    int threads = 0;               // 0: one per core
    std::string tls_cert, tls_key;
    std::string web_dir;           // the game's web build, served at "/" beside the API; empty: none
    int rate_reads = 120;          // per client address and minute; 0 = no limit
    int rate_writes = 20;          // per client address and per player, each minute; 0 = no limit
    bool behind_proxy = false;     // take the client address from X-Forwarded-For of a loopback peer
    // Store posted scores without playing their replays back: for local tests and load benchmarks.
    bool trust_scores = false;
    int max_connections = 0;       // 0: as many as the descriptor limit leaves room for
    int max_per_address = 64;      // connections from one client address; 0 = no limit
    // Who may read GET /metrics: addresses and networks (CIDR), compared with the client address.
    std::string metrics_allow = "127.0.0.0/8,::1/128";
    int drain_seconds = 1;         // on SIGTERM, how long accepted requests have to finish
    bool kept_per_board = true;    // false: any change to the store drops every board's kept rows
    int upload_memory_mib = 32;    // what unfinished post bodies may hold in all, in MiB
    // Rules version -> the checker program that plays it (--checker); empty: the skrumble-check
    // beside skrumble-board, for this build's rules.
    std::map<int, std::string> checkers;
    int check_memory_mb = 64;      // a check's address space beyond the checker's own
    int check_seconds = 0;         // wall-clock time one check may take; 0: the build's default
    bool help = false;
};

// Reads the switches; on a bad one returns nothing and says why in `error`.
std::optional<BoardOptions> parse_board_options(int argc, char** argv, std::string& error);

extern const char* const BOARD_USAGE;
