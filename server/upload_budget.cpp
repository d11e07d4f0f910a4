/*
 * Keeps count of the bytes promised to request bodies, in total and by client address. reserve()
 * checks both limits and books the bytes in one step under mu_, and the Hold it returns takes them
 * off again when destroyed. A Hold refers back to its budget, so the budget must outlive it.
 */
#include "upload_budget.h"

#include <algorithm>

UploadBudget::UploadBudget(std::size_t total_bytes, std::size_t per_address_bytes)
    : total_(total_bytes), per_address_(per_address_bytes) {}

UploadBudget::Hold::Hold(UploadBudget& budget, std::string address, std::size_t bytes)
    : budget_(budget), address_(std::move(address)), bytes_(bytes) {}

UploadBudget::Hold::~Hold() {
    std::lock_guard lock(budget_.mu_);
    budget_.held_ -= bytes_;
    auto it = budget_.by_address_.find(address_);
    // The entry goes when its sum reaches zero, so the map keeps no idle addresses. A Hold of zero
    // bytes may find its entry already erased, hence the check for end().
    if (it != budget_.by_address_.end() && (it->second -= bytes_) == 0) budget_.by_address_.erase(it);
}

std::unique_ptr<UploadBudget::Hold> UploadBudget::reserve(const std::string& address, std::size_t bytes,
                                                          Refusal& why) {
    std::lock_guard lock(mu_);
    why = Refusal::none;
    auto it = by_address_.find(address);
    const std::size_t mine = it == by_address_.end() ? 0 : it->second;
    // Subtracting from the limit rather than adding to mine avoids overflow for a huge bytes. With
    // a limit of 100 and 70 held, 30 fits and 31 is refused.
    if (bytes > per_address_ - std::min(mine, per_address_)) {
        why = Refusal::address_full;
        return nullptr;
    }
    if (bytes > total_ - held_) {
        why = Refusal::full;
        return nullptr;
    }
    held_ += bytes;
    by_address_[address] = mine + bytes;
    // Hold's constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Hold>(new Hold(*this, address, bytes));
}

std::size_t UploadBudget::held() const {
    std::lock_guard lock(mu_);
    return held_;
}
