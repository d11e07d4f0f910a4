#pragma once
#include <array>
#include <cstddef>
#include <type_traits>

// Counts by the values of an enum whose values run 0 .. N-1, listed in the order each value was
// first counted or listed (a report's ties go to the earlier one). The room is fixed, so counting
// never allocates.
template <class E, std::size_t N>
class EnumTally {
    static_assert(std::is_enum_v<E>);

public:
    int& operator[](E e) {
        list(e);
        return n_[at(e)];
    }
    int get(E e) const { return n_[at(e)]; }
    // Puts e on the list, keeping its count, when it is not there yet.
    void list(E e) {
        const std::size_t i = at(e);
        if (listed_[i]) return;
        listed_[i] = true;
        order_[size_++] = e;
    }
    void clear() {
        n_.fill(0);
        listed_.fill(false);
        size_ = 0;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    // The listed values, first listed first.
    const E* begin() const { return order_.data(); }
    const E* end() const { return order_.data() + size_; }

private:
    static constexpr std::size_t at(E e) { return static_cast<std::size_t>(e); }
    std::array<int, N> n_{};
    std::array<bool, N> listed_{};
    std::array<E, N> order_{};
    std::size_t size_ = 0;
};
