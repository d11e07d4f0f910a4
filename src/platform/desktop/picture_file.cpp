/*
 * Saves a block of RGBA bytes as a PNG under a name that no file in the directory has yet, and
 * reports a failure only through an empty path.
 */
#include "platform/desktop/picture_file.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <system_error>

std::string write_receipt_png(const std::string& dir, const std::string& date, const std::vector<unsigned char>& rgba,
                              int w, int h) {
    // The writer is given no buffer length, so the size has to match exactly: 2 by 3 pixels need
    // 24 bytes.
    if (dir.empty() || w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        return "";
    // The date names the file; anything but digits and dashes has no business in a file name.
    std::string stem = "receipt-";
    for (char c : date)
        if ((c >= '0' && c <= '9') || c == '-') stem += c;
    std::error_code ec;
    // An error here needs no test of its own: without the directory the PNG write fails and "" is
    // returned.
    std::filesystem::create_directories(dir, ec);
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path p = std::filesystem::path(dir) / (stem + (n > 1 ? "-" + std::to_string(n) : "") + ".png");
        if (std::filesystem::exists(p, ec)) continue;
        if (!stbi_write_png(p.c_str(), w, h, 4, rgba.data(), w * 4)) return "";
        return p.string();
    }
    return "";
}
