#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A hash table from 64-bit keys to small values, with open addressing in one array, so that
// inserting allocates only when the table grows. Pointers to values last until the next insert.
template <class V>
class FlatMap64 {
public:
    explicit FlatMap64(std::size_t capacity = 64) { slots_.resize(round_up(capacity * 2)); }

    V* find(uint64_t key) {
        Slot* s = probe(key);
        return s->used ? &s->value : nullptr;
    }
    V& insert(uint64_t key, const V& value) {
        if ((size_ + 1) * 4 > slots_.size() * 3) regrow(slots_.size() * 2);
        Slot* s = probe(key);
        if (!s->used) {
            s->used = true;
            s->key = key;
            ++size_;
        }
        s->value = value;
        return s->value;
    }
    // Drops every entry keep() turns down.
    template <class Keep>
    void filter(Keep keep) {
        spare_.assign(slots_.begin(), slots_.end());
        clear();
        for (const Slot& s : spare_)
            if (s.used && keep(s.value)) insert(s.key, s.value);
    }
    void clear() {
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    template <class F>
    void each(F f) {
        for (Slot& s : slots_)
            if (s.used) f(s.key, s.value);
    }

private:
    struct Slot {
        uint64_t key = 0;
        V value{};
        bool used = false;
    };
    std::vector<Slot> slots_, spare_;
    std::size_t size_ = 0;

    static std::size_t round_up(std::size_t n) {
        std::size_t p = 16;
        while (p < n) p *= 2;
        return p;
    }
    Slot* probe(uint64_t key) {
        // Keys pack small fields, so mix them before taking the low bits.
        uint64_t h = key * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask)
            if (!slots_[i].used || slots_[i].key == key) return &slots_[i];
    }
    void regrow(std::size_t n) {
        std::vector<Slot> old(n);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& s : old)
            if (s.used) insert(s.key, s.value);
    }
};
