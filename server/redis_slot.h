#pragma once
#include <string_view>

constexpr int REDIS_SLOTS = 16384;

// The cluster slot of a key, as Redis computes it: CRC16 (XMODEM) of the key's
// hash tag, the text between its first "{" and the next "}" when that is not
// empty, else of the whole key; modulo 16384.
int redis_key_slot(std::string_view key);
