/*
 * Synthesizes the whole sound bank from one seed and writes each sound to its own WAV file. The
 * header and samples are packed byte by byte, so the output does not depend on the host's byte
 * order.
 */
#include "tools/sound_dump.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/rng.h"
#include "sfx/sfx.h"

namespace {
// Low byte first, as WAV wants: 22050 is 0x5622 and goes out as 22 56. Bits above the lower 16 are
// dropped.
void put_u16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put_u32(std::string& out, uint32_t v) {
    put_u16(out, v & 0xffff);
    put_u16(out, v >> 16);
}
}  // namespace

std::string wav_file(const std::vector<int16_t>& pcm) {
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte start: 100 samples make 200 data bytes, 236 here and
    // a file of 244.
    put_u32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put_u32(out, 16);               // fmt chunk size
    put_u16(out, 1);                // PCM
    put_u16(out, 1);                // mono
    put_u32(out, sfx::RATE);
    put_u32(out, sfx::RATE * 2);    // bytes per second
    put_u16(out, 2);                // bytes per frame
    put_u16(out, 16);               // bits per sample
    out += "data";
    put_u32(out, data_bytes);
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, written FE FF.
    for (int16_t s : pcm) put_u16(out, static_cast<uint16_t>(s));
    return out;
}

int dump_sounds(const std::string& dir, uint64_t seed) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Decides by the directory itself; ec only adds detail to the message.
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "skrumble: cannot write sounds: %s is not a directory we can create%s%s\n",
                     dir.c_str(), ec ? ": " : "", ec ? ec.message().c_str() : "");
        return 1;
    }
    Rng rng(seed);
    const sfx::Bank bank = sfx::make_all(rng);
    for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
        fs::path path = fs::path(dir) / (std::string(name_of(static_cast<Sound>(i))) + ".wav");
        std::string bytes = wav_file(bank[i]);
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        if (f) f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a write that fails only then is caught by the
        // check below.
        if (f) f.close();
        if (!f) {
            std::fprintf(stderr, "skrumble: cannot write sounds: writing %s failed\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
