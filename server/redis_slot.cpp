/*
 * Narrows a key to its hash tag, if it has one, then runs a bitwise, table-free CRC over what
 * remains.
 */
#include "redis_slot.h"

#include <cstdint>

namespace {

uint16_t crc16(std::string_view s) {
    uint16_t crc = 0;
    for (unsigned char c : s) {
        crc ^= static_cast<uint16_t>(c << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

}  // namespace

int redis_key_slot(std::string_view key) {
    size_t open = key.find('{');
    if (open != std::string_view::npos) {
        // Only the first "{" counts: "{}a{b}" has an empty tag, so it is hashed whole.
        size_t close = key.find('}', open + 1);
        if (close != std::string_view::npos && close > open + 1) key = key.substr(open + 1, close - open - 1);
    }
    // The mask equals a modulo only while REDIS_SLOTS is a power of two.
    return crc16(key) & (REDIS_SLOTS - 1);
}
