#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// What an operator watches, kept as counters and latency histograms and given out in the Prometheus
// text format. Counting is a few relaxed atomic adds, so every request is counted.
class BoardMetrics {
public:
    enum Route { scores_read, scores_post, scores_delete, version, replays, healthz, metrics, web, other, ROUTES };
    static Route route_of(std::string_view method, std::string_view path);

    void request(Route r, int status, std::chrono::steady_clock::duration took);
    void store_error() { store_errors_.fetch_add(1, std::memory_order_relaxed); }
    // A value read as the metrics are given out: a queue's length, the open connections.
    void gauge(std::string name, std::string help, std::function<double()> read);
    // A count kept elsewhere (the checkers'), read the same way but given out as a counter.
    void counter(std::string name, std::string help, std::function<double()> read);

    std::string text() const;

    static constexpr std::array<double, 14> BUCKETS = {0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005, 0.01,
                                                       0.025,  0.05,    0.1,    0.25,  0.5,   1,     5};

private:
    struct Histogram {
        std::array<std::atomic<unsigned long long>, BUCKETS.size() + 1> counts{};
        std::atomic<unsigned long long> micros_sum{0};
        void add(double seconds);
    };
    std::array<std::array<std::atomic<unsigned long long>, 600>, ROUTES> requests_{};
    Histogram reads_, posts_;
    std::atomic<unsigned long long> store_errors_{0};
    struct Gauge {
        std::string name, help;
        std::function<double()> read;
        const char* type;
    };
    mutable std::mutex gauges_mu_;
    std::vector<Gauge> gauges_;
};
