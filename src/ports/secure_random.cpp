/*
 * Fills a buffer with system randomness and spells it as hex, two characters a byte. A source that
 * falls short gives "" rather than a partly filled result.
 */
#include "ports/secure_random.h"

#include <sys/random.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

std::string secure_random_hex(int n) {
    std::vector<uint8_t> buf(static_cast<size_t>(n));
#ifdef __EMSCRIPTEN__
    // The browser's crypto.getRandomValues, behind getentropy.
    if (getentropy(buf.data(), buf.size()) != 0) return "";
#else
    size_t got = 0;
    while (got < buf.size()) {
        // getrandom may deliver less than asked, so each call continues behind the bytes already
        // there.
        ssize_t r = getrandom(buf.data() + got, buf.size() - got, 0);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    if (got < buf.size()) {
        // Older kernels: the same source through its device file.
        FILE* f = std::fopen("/dev/urandom", "rb");
        if (!f) return "";
        // Starts the buffer over, replacing whatever getrandom had delivered.
        got = std::fread(buf.data(), 1, buf.size(), f);
        std::fclose(f);
        if (got < buf.size()) return "";
    }
#endif
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (uint8_t b : buf) {
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
    return out;
}
