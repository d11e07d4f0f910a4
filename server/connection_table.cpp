/*
 * Decides which connections may stay, under a total and a per-address limit. admit hands out a
 * Place that its owner marks idle or busy, and destroying the Place returns what it took. When the
 * table is full, the connection idle longest is dropped from the counts at once and asked to
 * close, while its Place stays listed until destroyed. The counts and the list are guarded by one
 * mutex; the idle times are atomics, so marking them takes no lock.
 */
#include "connection_table.h"

#include <chrono>

namespace {
long long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

ConnectionTable::ConnectionTable(int max_total, int max_per_address)
    : max_total_(max_total), max_per_address_(max_per_address) {}

ConnectionTable::Place::Place(ConnectionTable& table, std::string address, bool counted, std::function<void()> shed)
    : table_(table), address_(std::move(address)), counted_(counted), shed_(std::move(shed)) {}

ConnectionTable::Place::~Place() {
    std::lock_guard lock(table_.mu_);
    table_.places_.erase(at_);
    // A shed place gave up its counts in shed_locked; subtracting again would let too many in.
    if (!gone_) table_.forget_locked(*this);
}

// An idle connection keeps the time it went idle: its first wait starts at admission, on the accept
// thread, not whenever its own loop gets round to reading, so the idlest is the one admitted first.
void ConnectionTable::Place::idle(bool yes) {
    if (!yes) return idle_since_ms_.store(0, std::memory_order_relaxed);
    long long busy = 0;
    // Sets the time only if it is 0, which means busy, so repeated calls don't make a connection
    // look freshly idle.
    idle_since_ms_.compare_exchange_strong(busy, now_ms(), std::memory_order_relaxed);
}

// The caller holds mu_. An address's entry goes with its last counted connection, so the map
// doesn't grow with past clients.
void ConnectionTable::forget_locked(Place& p) {
    --total_;
    if (!p.counted_) return;
    auto it = per_address_.find(p.address_);
    if (it != per_address_.end() && --it->second <= 0) per_address_.erase(it);
}

std::unique_ptr<ConnectionTable::Place> ConnectionTable::admit(const std::string& address, bool count_address,
                                                                std::function<void()> shed, Refusal& why) {
    std::lock_guard lock(mu_);
    why = Refusal::none;
    // Checked before shedding, so a newcomer over its own allowance doesn't cost another
    // connection its place.
    if (count_address && max_per_address_ > 0) {
        auto it = per_address_.find(address);
        if (it != per_address_.end() && it->second >= max_per_address_) {
            why = Refusal::address_full;
            return nullptr;
        }
    }
    if (total_ >= max_total_ && !shed_locked()) {
        why = Refusal::full;
        return nullptr;
    }
    std::unique_ptr<Place> p(new Place(*this, address, count_address && max_per_address_ > 0, std::move(shed)));
    p->idle(true);
    p->at_ = places_.insert(places_.end(), p.get());
    ++total_;
    if (p->counted_) ++per_address_[address];
    return p;
}

bool ConnectionTable::shed_one() {
    std::lock_guard lock(mu_);
    return shed_locked();
}

// The scan is over every connection, but it runs only when the table is full.
bool ConnectionTable::shed_locked() {
    Place* oldest = nullptr;
    long long oldest_ms = 0;
    for (Place* p : places_) {
        long long since = p->idle_since_ms_.load(std::memory_order_relaxed);
        if (p->gone_ || since == 0) continue;
        // Idle since 500, 0 and 300 picks 300: the 0 is busy and skipped.
        if (!oldest || since < oldest_ms) {
            oldest = p;
            oldest_ms = since;
        }
    }
    if (!oldest) return false;
    oldest->gone_ = true;
    forget_locked(*oldest);
    // Runs with mu_ held, so the callback must not call the table or destroy a Place itself; that
    // would lock the mutex twice.
    oldest->shed_();
    return true;
}

int ConnectionTable::open() const {
    std::lock_guard lock(mu_);
    return total_;
}
