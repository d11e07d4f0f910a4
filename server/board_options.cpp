/*
 * Turns the command line into a BoardOptions, starting from that struct's defaults and overwriting
 * a field for each switch. Values pass through to_int and host_port, which write their results
 * only on success. The first bad switch ends the parse with a message in error and no options.
 * Rules that tie two switches together are checked after the loop, so the order of switches does
 * not matter, and slashes at the end of the public URL are dropped last.
 */
#include "board_options.h"

#include <charconv>
#include <string_view>

// The defaults quoted here are only text: the real ones are the initialisers in BoardOptions, so
// change both together. The extern declaration in the header is what makes this constant visible
// to other files, as a const at namespace scope is otherwise local to its own.
const char* const BOARD_USAGE =
    "usage: skrumble-board [switches]\n"
    "  --listen HOST:PORT        where to listen (default 127.0.0.1:8080; port 0 picks a free one)\n"
    "  --db FILE                 SQLite file, the default store (default skrumble-board.db)\n"
    "  --redis HOST:PORT         keep the boards in Redis instead (shared by many processes)\n"
    "  --redis-cluster HOST:PORT[,HOST:PORT...]   keep them in a Redis Cluster, found through these nodes\n"
    "  --public-url URL          the base address clients use\n"
    "  --version-file FILE       the update notice: {\"version\",\"title\",\"url\"}, re-read when it changes\n"
    "  --threads N               worker threads (default: one per core)\n"
    "  --tls-cert FILE --tls-key FILE   serve HTTPS with this PEM certificate chain and key\n"
    "  --web DIR                 serve the game's web build (scripts/web.sh makes build/web) at /\n"
    "  --rate-limit-reads N      board reads per client address and minute (default 120, 0 = off)\n"
    "  --rate-limit-writes N     posts and deletions per address and per player and minute (default 20, 0 = off)\n"
    "  --behind-proxy            trust X-Forwarded-For from a proxy on loopback\n"
    "  --trust-scores            store posted scores without playing their replays back (local tests\n"
    "                            and load benchmarks only: anyone could post any score)\n"
    "  --max-connections N       open connections in all (default: what the descriptor limit leaves room for)\n"
    "  --max-per-address N       open connections from one client address (default 64, 0 = no limit)\n"
    "  --metrics-allow CIDR[,CIDR...]   client addresses that may read GET /metrics (default loopback:\n"
    "                            127.0.0.0/8,::1/128); behind a proxy the forwarded client address counts\n"
    "  --drain-seconds N         on SIGTERM: /healthz answers 503, no new connections, posts still being\n"
    "                            checked get 503 at once (the game sends them again), and the other\n"
    "                            accepted requests get this long to finish before the process exits (default 1)\n"
    "  --kept-replies board|store   board (default): each board's kept rows hold until that board changes;\n"
    "                            store: until anything changes (the old way, kept for comparing in benchmarks)\n"
    "  --upload-memory MIB       memory the bodies of posts still arriving may hold in all (default 32);\n"
    "                            one address gets a sixteenth, a post waits for none: it is refused with 503\n"
    "  --checker RULES=PATH      play replays of that rules version with the checker program at PATH\n"
    "                            (repeat for each version; default: the skrumble-check beside this\n"
    "                            program, for this build's rules). Give this build's and the last\n"
    "                            release's, so games one version behind can still post\n"
    "  --check-memory MB         address space one check may take beyond the checker's own (default 64)\n"
    "  --check-seconds N         time one check may take before its checker is killed (default 4;\n"
    "                            30 in sanitizer builds)\n"
    "  --help                    show this\n";

namespace {

// Accepts a whole decimal number from lo to hi and nothing around it: "8080x", " 80", "+5" and an
// empty string all fail. On failure out keeps its old value, so a default survives.
bool to_int(std::string_view s, int lo, int hi, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "host:port", "[v6]:port"
bool host_port(std::string_view s, std::string& host, int& port) {
    // The last colon splits off the port, so the colons inside an IPv6 address stay with the host:
    // "[::1]:8080" gives "[::1]" and 8080, and the brackets are then taken off.
    size_t colon = s.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view h = s.substr(0, colon);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (h.empty()) return false;
    // Port 0 passes here because --listen allows it; callers that need a real port to connect to
    // refuse it themselves.
    if (!to_int(s.substr(colon + 1), 0, 65535, port)) return false;
    host = std::string(h);
    return true;
}

}  // namespace

// Returns the options, or nullopt with the reason in error. A switch given twice keeps its last
// value, except that --checker adds an entry for each rules version. Files, addresses and networks
// are not opened or looked up here.
std::optional<BoardOptions> parse_board_options(int argc, char** argv, std::string& error) {
    BoardOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the switch's value and moves i past it, so the loop does not
        // read it as a switch. It is taken whatever it looks like: "--db --help" names a file
        // called --help.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad switch later in the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--trust-scores") {
            o.trust_scores = true;
        } else if (a == "--behind-proxy") {
            o.behind_proxy = true;
        } else if (a == "--checker") {
            if (!value(v)) return std::nullopt;
            // The first '=' splits, so the path may hold others: "3=/opt/a=b" gives rules 3 and
            // the path "/opt/a=b".
            const size_t eq = v.find('=');
            int rules = 0;
            // The npos test must come first, since npos + 1 wraps to 0. The second test refuses an
            // empty path, as in "3=".
            if (eq == std::string_view::npos || eq + 1 >= v.size() || !to_int(v.substr(0, eq), 0, 1000000, rules)) {
                error = "--checker wants RULES=PATH, not " + std::string(v);
                return std::nullopt;
            }
            // A second path for the same rules version replaces the first.
            o.checkers[rules] = std::string(v.substr(eq + 1));
        } else if (a == "--listen") {
            if (!value(v)) return std::nullopt;
            if (!host_port(v, o.listen_host, o.listen_port)) {
                error = "--listen wants HOST:PORT, not " + std::string(v);
                return std::nullopt;
            }
        } else if (a == "--redis") {
            if (!value(v)) return std::nullopt;
            // Port 0 means "pick one" to a listener but is nothing to connect to, so it is refused
            // here and for cluster nodes.
            if (!host_port(v, o.redis_host, o.redis_port) || o.redis_port == 0) {
                error = "--redis wants HOST:PORT, not " + std::string(v);
                return std::nullopt;
            }
        } else if (a == "--redis-cluster") {
            if (!value(v)) return std::nullopt;
            // A repeated switch replaces the earlier list instead of adding to it.
            o.redis_cluster.clear();
            // The second condition makes the loop run once even for an empty value, so that
            // host_port refuses it rather than leaving an empty list, which would mean no cluster.
            for (std::string_view rest = v; !rest.empty() || o.redis_cluster.empty();) {
                size_t comma = rest.find(',');
                RedisAddress node;
                // Without a comma, substr(0, npos) is the whole rest. An empty item, as in
                // "a:1,,b:2", fails in host_port.
                if (!host_port(rest.substr(0, comma), node.host, node.port) || node.port == 0) {
                    error = "--redis-cluster wants HOST:PORT[,HOST:PORT...], not " + std::string(v);
                    return std::nullopt;
                }
                o.redis_cluster.push_back(node);
                rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
                // A comma at the end leaves nothing to read, and the loop would stop as if the
                // list were complete, so "a:1," is refused here.
                if (comma != std::string_view::npos && rest.empty()) {
                    error = "--redis-cluster wants HOST:PORT[,HOST:PORT...], not " + std::string(v);
                    return std::nullopt;
                }
            }
        } else if (a == "--kept-replies") {
            if (!value(v)) return std::nullopt;
            if (v != "board" && v != "store") {
                error = "--kept-replies wants board or store, not " + std::string(v);
                return std::nullopt;
            }
            o.kept_per_board = v == "board";
        } else if (a == "--metrics-allow") {
            if (!value(v)) return std::nullopt;
            // Kept as text: the networks are not parsed at this point, so a malformed one gives no
            // error here.
            o.metrics_allow = std::string(v);
        } else if (a == "--db" || a == "--public-url" || a == "--version-file" || a == "--tls-cert" ||
                   a == "--tls-key" || a == "--web") {
            if (!value(v)) return std::nullopt;
            // Empty stands for "not given" in several of these fields, so an empty value is
            // refused instead of quietly turning the switch off.
            if (v.empty()) {
                error = std::string(a) + " needs a value";
                return std::nullopt;
            }
            // The last branch catches whatever is left, here --tls-key. A switch added to the
            // condition above but not to this chain would overwrite the key's path.
            std::string& dst = a == "--db" ? o.db
                               : a == "--public-url" ? o.public_url
                               : a == "--version-file" ? o.version_file
                               : a == "--tls-cert" ? o.tls_cert
                               : a == "--web" ? o.web_dir
                                                   : o.tls_key;
            dst = std::string(v);
        } else if (a == "--threads" || a == "--rate-limit-reads" || a == "--rate-limit-writes" ||
                   a == "--max-connections" || a == "--max-per-address" || a == "--drain-seconds" ||
                   a == "--upload-memory" || a == "--check-memory" || a == "--check-seconds") {
            if (!value(v)) return std::nullopt;
            // The limits that use 0 for "off" accept it, as does --drain-seconds. The others start
            // at 1, so the 0 that stands for a built-in default in threads, max_connections and
            // check_seconds is reached only by leaving the switch out.
            int lo = a == "--threads" || a == "--max-connections" || a == "--upload-memory" || a == "--check-memory" ||
                             a == "--check-seconds"
                         ? 1
                         : 0;
            // As with the text switches, the last branch takes what is left, here
            // --max-per-address.
            int& dst = a == "--threads"              ? o.threads
                       : a == "--drain-seconds"      ? o.drain_seconds
                       : a == "--rate-limit-reads"   ? o.rate_reads
                       : a == "--rate-limit-writes"  ? o.rate_writes
                       : a == "--max-connections"    ? o.max_connections
                       : a == "--upload-memory"      ? o.upload_memory_mib
                       : a == "--check-memory"       ? o.check_memory_mb
                       : a == "--check-seconds"      ? o.check_seconds
                                                     : o.max_per_address;
            // Numbers above 1000000 are refused too.
            if (!to_int(v, lo, 1000000, dst)) {
                error = std::string(a) + " wants a whole number of at least " + std::to_string(lo) + ", not " +
                        std::string(v);
                return std::nullopt;
            }
        } else {
            error = "unknown switch " + std::string(a);
            return std::nullopt;
        }
    }
    if (!o.redis_host.empty() && !o.redis_cluster.empty()) {
        error = "--redis and --redis-cluster are two different stores: give one";
        return std::nullopt;
    }
    // True when exactly one of the two was given; both or neither is fine.
    if (o.tls_cert.empty() != o.tls_key.empty()) {
        error = "--tls-cert and --tls-key go together";
        return std::nullopt;
    }
    while (!o.public_url.empty() && o.public_url.back() == '/') o.public_url.pop_back();
    return o;
}
