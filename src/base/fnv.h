#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// FNV-1a over explicit bytes: integers little-endian, strings with their length first, floats
// by their bits. Fingerprints built with it never follow a memory layout or the host's byte order.
struct Fnv {
    uint64_t h = 1469598103934665603ULL;
    void byte(unsigned char b) { h = (h ^ b) * 1099511628211ULL; }
    void i(int64_t x) {
        const auto u = static_cast<uint64_t>(x);
        for (int k = 0; k < 8; ++k) byte(static_cast<unsigned char>(u >> (8 * k)));
    }
    void s(std::string_view x) {
        i(static_cast<int64_t>(x.size()));
        for (char c : x) byte(static_cast<unsigned char>(c));
    }
    // Every bit of the float: for hashes that must show the last bit moving.
    void bits(float x) {
        uint32_t u;
        std::memcpy(&u, &x, sizeof u);
        for (int k = 0; k < 4; ++k) byte(static_cast<unsigned char>(u >> (8 * k)));
    }
};
