/*
 * Sorts each answered request into a fixed route, counts it by route and status, and times score
 * reads and posts in histograms. text() turns those atomics, the store error count and the
 * registered gauges and counters into one Prometheus page. Counting takes no lock, so a page made
 * under load may mix slightly different moments; gauges_mu_ guards just the list of registered
 * callbacks.
 */
#include "board_metrics.h"

#include <cstdio>

namespace {
// Indexed by Route in text(), so the rows must keep the enum's order; a route added to one needs
// its row in the other.
const char* const ROUTE_LABELS[][2] = {{"/api/scores", "GET"}, {"/api/scores", "POST"}, {"/api/scores/delete", "POST"},
                                       {"/api/version", "GET"}, {"/api/replays", "GET"},  {"/healthz", "GET"},
                                       {"/metrics", "GET"},     {"web", "GET"},           {"other", "any"}};

void counter_line(std::string& out, const char* name, const char* help, unsigned long long v) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " counter\n" + name + " " +
           std::to_string(v) + "\n";
}
}  // namespace

// Unknown paths share one label, so made-up URLs cannot grow the page. HEAD /api/scores is other,
// while HEAD on a page outside /api/ is web.
BoardMetrics::Route BoardMetrics::route_of(std::string_view method, std::string_view path) {
    if (path == "/api/scores") return method == "POST" ? scores_post : method == "GET" ? scores_read : other;
    if (path == "/api/scores/delete") return scores_delete;
    if (path == "/api/version") return version;
    if (path == "/api/replays") return replays;
    if (path == "/healthz") return healthz;
    if (path == "/metrics") return metrics;
    if (path.substr(0, 5) == "/api/") return other;
    return method == "GET" || method == "HEAD" ? web : other;
}

// Counts one bucket only; text() adds them up. Bounds are inclusive: 0.001 s stops at index 3, and
// 7 s passes all 14 bounds into the extra last slot.
void BoardMetrics::Histogram::add(double seconds) {
    std::size_t i = 0;
    while (i < BUCKETS.size() && seconds > BUCKETS[i]) ++i;
    counts[i].fetch_add(1, std::memory_order_relaxed);
    micros_sum.fetch_add(static_cast<unsigned long long>(seconds * 1e6), std::memory_order_relaxed);
}

void BoardMetrics::request(Route r, int status, std::chrono::steady_clock::duration took) {
    // The status is an index into a row of 600, so one outside 100 to 599 is counted as 500.
    if (status < 100 || status >= 600) status = 500;
    requests_[r][static_cast<std::size_t>(status)].fetch_add(1, std::memory_order_relaxed);
    double s = std::chrono::duration<double>(took).count();
    if (r == scores_read) reads_.add(s);
    if (r == scores_post) posts_.add(s);
}

void BoardMetrics::gauge(std::string name, std::string help, std::function<double()> read) {
    std::lock_guard lock(gauges_mu_);
    gauges_.push_back({std::move(name), std::move(help), std::move(read), "gauge"});
}

void BoardMetrics::counter(std::string name, std::string help, std::function<double()> read) {
    std::lock_guard lock(gauges_mu_);
    gauges_.push_back({std::move(name), std::move(help), std::move(read), "counter"});
}

std::string BoardMetrics::text() const {
    std::string out =
        "# HELP skrumble_requests_total Requests answered, by route, method and status.\n"
        "# TYPE skrumble_requests_total counter\n";
    for (int r = 0; r < ROUTES; ++r)
        for (int s = 100; s < 600; ++s)
            if (unsigned long long n = requests_[r][s].load(std::memory_order_relaxed))
                out += std::string("skrumble_requests_total{route=\"") + ROUTE_LABELS[r][0] + "\",method=\"" +
                       ROUTE_LABELS[r][1] + "\",status=\"" + std::to_string(s) + "\"} " + std::to_string(n) + "\n";
    auto histogram = [&out](const char* name, const char* help, const Histogram& h) {
        out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " histogram\n";
        // Prometheus buckets are cumulative: counts of 3 and 2 come out as 3 and 5. The final
        // total is also _count, so it always equals the +Inf bucket.
        unsigned long long seen = 0;
        char le[32];
        for (std::size_t i = 0; i <= BUCKETS.size(); ++i) {
            seen += h.counts[i].load(std::memory_order_relaxed);
            if (i < BUCKETS.size())
                std::snprintf(le, sizeof le, "%g", BUCKETS[i]);
            else
                std::snprintf(le, sizeof le, "+Inf");
            out += std::string(name) + "_bucket{le=\"" + le + "\"} " + std::to_string(seen) + "\n";
        }
        char sum[48];
        std::snprintf(sum, sizeof sum, "%.6f", static_cast<double>(h.micros_sum.load()) / 1e6);
        out += std::string(name) + "_sum " + sum + "\n" + name + "_count " + std::to_string(seen) + "\n";
    };
    histogram("skrumble_read_seconds", "Board reads, from the request read to the reply made.", reads_);
    histogram("skrumble_post_seconds", "Score posts, replay check included, from the request read to the reply made.",
              posts_);
    counter_line(out, "skrumble_store_errors_total", "Store calls that failed.", store_errors_.load());
    // The callbacks run under this lock, so one that calls gauge() or counter() on the same object
    // would deadlock.
    std::lock_guard lock(gauges_mu_);
    for (const Gauge& g : gauges_) {
        char v[48];
        // 17 significant digits keep a double exact.
        std::snprintf(v, sizeof v, "%.17g", g.read());
        out += "# HELP " + g.name + " " + g.help + "\n# TYPE " + g.name + " " + g.type + "\n" + g.name + " " + v + "\n";
    }
    return out;
}
