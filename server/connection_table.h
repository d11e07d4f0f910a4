#pragma once
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// Who is connected: how many in all and from each client address, and since when each one sits idle
// between requests, so a full service sheds the connection idle longest rather than refuse a newcomer.
class ConnectionTable {
public:
    ConnectionTable(int max_total, int max_per_address);

    // A connection's place, held for its life; dropping it gives the place back.
    class Place {
    public:
        ~Place();
        // Waiting for a request (true) or busy with one (false); only idle connections are shed.
        void idle(bool yes);

    private:
        friend class ConnectionTable;
        Place(ConnectionTable& table, std::string address, bool counted, std::function<void()> shed);
        ConnectionTable& table_;
        std::string address_;
        bool counted_;                  // counts against its address's allowance
        bool gone_ = false;             // shed: already taken off the counts
        std::function<void()> shed_;    // asks the connection to close; it goes in its own time
        std::atomic<long long> idle_since_ms_{0};
        std::list<Place*>::iterator at_;
    };

    enum class Refusal { none, address_full, full };

    // A place for a connection from address, or nothing (and why) when it must be turned away.
    // count_address false leaves the address's allowance alone (a proxy carrying many clients).
    std::unique_ptr<Place> admit(const std::string& address, bool count_address, std::function<void()> shed,
                                 Refusal& why);
    // Asks the connection idle longest to close; false when none is idle.
    bool shed_one();
    int open() const;

private:
    bool shed_locked();
    void forget_locked(Place& p);

    const int max_total_, max_per_address_;
    mutable std::mutex mu_;
    std::list<Place*> places_;
    std::unordered_map<std::string, int> per_address_;
    int total_ = 0;
};
