#pragma once
#include <cstdint>
#include <cstring>
#include <string>

// Little-endian bytes and varints, appended to one string.
class ByteWriter {
public:
    void u8(uint8_t v) { out.push_back(static_cast<char>(v)); }
    void varint(uint64_t v) {
        while (v >= 0x80) {
            u8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        u8(static_cast<uint8_t>(v));
    }
    // Signed numbers zig-zagged, so small negatives stay short.
    void svarint(int64_t v) { varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Floats by their bits: the replay must give back exactly what the game received.
    void f32(float f) {
        uint32_t v = 0;
        std::memcpy(&v, &f, sizeof v);
        u32(v);
    }
    void f64(double d) {
        uint64_t v = 0;
        std::memcpy(&v, &d, sizeof v);
        u64(v);
    }
    void text(const std::string& s) {
        varint(s.size());
        out += s;
    }
    std::string out;
};
