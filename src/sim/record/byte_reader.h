#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Reads what ByteWriter wrote. Any read past the end, or a varint not in its shortest form, sets failed and
// gives zeros from then on, so a damaged file is checked once at the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view in) : in_(in) {}
    uint8_t u8() {
        if (at_ >= in_.size()) {
            failed = true;
            return 0;
        }
        return static_cast<uint8_t>(in_[at_++]);
    }
    // Only the shortest form is read: a number has one way to be written.
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = u8();
            if (shift == 63 && b > 1) break;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                if (b == 0 && shift > 0) break;
                return v;
            }
        }
        failed = true;
        return 0;
    }
    int64_t svarint() {
        uint64_t v = varint();
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(u8()) << (8 * i);
        return v;
    }
    uint64_t u64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(u8()) << (8 * i);
        return v;
    }
    float f32() {
        uint32_t v = u32();
        float f = 0.0f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    double f64() {
        uint64_t v = u64();
        double d = 0.0;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    std::string text() {
        uint64_t n = varint();
        if (n > in_.size() - at_) {
            failed = true;
            return {};
        }
        std::string s(in_.substr(at_, n));
        at_ += n;
        return s;
    }
    // How many bytes are left: a count read from the file can never ask for more items than this.
    std::size_t left() const { return in_.size() - at_; }
    bool failed = false;

private:
    std::string_view in_;
    std::size_t at_ = 0;
};
