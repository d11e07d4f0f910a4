#pragma once
#include <atomic>

// Heap allocations made through operator new, counted only in a binary that links the
// counting operator new (the game's own executable); elsewhere `hooked` stays false.
struct AllocCount {
    static inline std::atomic<long long> n{0};
    static inline std::atomic<bool> hooked{false};
    static long long now() { return n.load(std::memory_order_relaxed); }
};
