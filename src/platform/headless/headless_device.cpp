/*
 * Supplies the date, the version and the picture sharing of a run without a screen. share_picture
 * names its file after today(), so a set date_override also settles the date in the file name.
 */
#include "platform/headless/headless_device.h"

#include <ctime>

#include "platform/desktop/picture_file.h"
#include "ports/version.h"

std::string local_date_text() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

std::string HeadlessDevice::today() const { return date_override.empty() ? local_date_text() : date_override; }

std::string HeadlessDevice::version() const { return SKRUMBLE_VERSION; }

std::string HeadlessDevice::share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) {
    // Recorded first, so the text is there even when the picture cannot be written.
    shared_text = text;
    return write_receipt_png(picture_dir, today(), rgba, w, h);
}
