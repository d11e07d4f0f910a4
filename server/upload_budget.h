#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The memory request bodies may take while they arrive, in all and from one client address. A
// post asks for its declared length as its head ends, before a byte of the body is read; with
// none to spare it is refused, so slow or stalled uploads on many connections hold a bounded sum.
class UploadBudget {
public:
    UploadBudget(std::size_t total_bytes, std::size_t per_address_bytes);

    // What one body holds; dropping it gives the bytes back.
    class Hold {
    public:
        ~Hold();

    private:
        friend class UploadBudget;
        Hold(UploadBudget& budget, std::string address, std::size_t bytes);
        UploadBudget& budget_;
        std::string address_;
        std::size_t bytes_;
    };

    enum class Refusal { none, address_full, full };

    // bytes for a body from address, or nothing (and why) when they are not there to give.
    std::unique_ptr<Hold> reserve(const std::string& address, std::size_t bytes, Refusal& why);
    std::size_t held() const;

private:
    const std::size_t total_, per_address_;
    mutable std::mutex mu_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> by_address_;
};
