#pragma once
// A throwaway Redis Cluster for tests, made by scripts/redis-cluster.sh on a free block of loopback
// ports: three masters, one replica each, a short node time-out.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "redis_nodes.h"

class LocalRedisCluster {
public:
    static constexpr int MASTERS = 3;
    static constexpr int PORTS = MASTERS * 4;  // nodes, then their cluster buses

    LocalRedisCluster() = default;
    LocalRedisCluster(const LocalRedisCluster&) = delete;
    LocalRedisCluster& operator=(const LocalRedisCluster&) = delete;
    ~LocalRedisCluster() { stop(); }

    bool start() {
        std::mt19937 pick(std::random_device{}());
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Below the ephemeral ports, where the services under test listen.
            int first = 20000 + static_cast<int>(pick() % 12000);
            if (!block_free(first)) continue;
            port0_ = first;
            std::string out = script("start " + std::to_string(MASTERS));
            if (out.find("127.0.0.1:") == 0) {
                seeds_ = out.substr(0, out.find('\n'));
                return true;
            }
            script("stop");
        }
        port0_ = 0;
        return false;
    }
    void stop() {
        if (port0_) script("stop");
        port0_ = 0;
    }
    // HOST:PORT,... of every node, for --redis-cluster.
    const std::string& seeds() const { return seeds_; }
    RedisAddress first() const { return {"127.0.0.1", port0_}; }
    std::string dir() const { return "/tmp/skrumble-redis-cluster-" + std::to_string(port0_); }
    // The pid of the node on port, or 0.
    int pid_of(int port) const {
        int pid = 0;
        std::ifstream(dir() + "/" + std::to_string(port) + ".pid") >> pid;
        return pid;
    }

private:
    static bool block_free(int first) {
        for (int p = first; p < first + PORTS; ++p) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_port = htons(static_cast<uint16_t>(p));
            sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bool ok = bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
            close(fd);
            if (!ok) return false;
        }
        return true;
    }
    std::string script(const std::string& args) const {
        std::string cmd = "REDIS_CLUSTER_PORT=" + std::to_string(port0_) + " REDIS_CLUSTER_TIMEOUT=500 " +
                          SKRUMBLE_SOURCE_DIR "/scripts/redis-cluster.sh " + args + " 2>&1";
        std::string out;
        if (FILE* f = popen(cmd.c_str(), "r")) {
            std::array<char, 512> buf;
            size_t n;
            while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) out.append(buf.data(), n);
            pclose(f);
        }
        return out;
    }

    int port0_ = 0;
    std::string seeds_;
};
