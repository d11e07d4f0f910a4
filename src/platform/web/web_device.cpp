/*
 * Passes the game's device requests on to the page's JavaScript. Text going out is a UTF-8 pointer
 * that the script decodes during the call; text coming back is a heap block that the caller here
 * copies and frees.
 */
#include "platform/web/web_device.h"

#include <emscripten.h>

#include <cstdlib>

#include "ports/version.h"

namespace {
// The page side lives in pre.js.
EM_JS(int, js_is_phone, (), { return Module.skrumbleDevice.isPhone(); });
EM_JS(void, js_vibrate, (int ms), { Module.skrumbleDevice.vibrate(ms); });
// Every pad that can rumble does; true when one could.
EM_JS(int, js_rumble, (int ms), {
    let any = 0;
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const p of pads) {
        if (!p || !p.vibrationActuator) continue;
        // playEffect answers with a promise, and the empty catch keeps a refusal from surfacing as
        // an unhandled error. So the result says that a pad was asked, not that it shook.
        p.vibrationActuator.playEffect("dual-rumble", {duration: ms, strongMagnitude: 0.75, weakMagnitude: 0.4}).catch(() => {});
        any = 1;
    }
    return any;
});
// The block that text() returns must come from malloc, since the C++ side releases it with free.
EM_JS(char*, js_origin, (), { return Module.skrumbleDevice.text(Module.skrumbleDevice.origin()); });
EM_JS(char*, js_today, (), { return Module.skrumbleDevice.text(Module.skrumbleDevice.today()); });
EM_JS(void, js_clipboard, (const char* text), { Module.skrumbleDevice.copy(UTF8ToString(text)); });
EM_JS(void, js_open, (const char* url), { Module.skrumbleDevice.open(UTF8ToString(url)); });
EM_JS(void, js_fullscreen, (), { Module.skrumbleDevice.fullscreen(); });
EM_JS(void, js_quit, (), { Module.skrumbleBack.quit(); });
EM_JS(void, js_share_picture, (const unsigned char* px, int w, int h, const char* text),
      { Module.skrumbleDevice.sharePicture(px, w, h, UTF8ToString(text)); });
}  // namespace

bool WebDevice::is_phone() const { return js_is_phone() != 0; }

void WebDevice::vibrate(int ms) {
    if (ms > 0) js_vibrate(ms);
}

bool WebDevice::rumble(int ms) { return ms > 0 && js_rumble(ms); }

std::string WebDevice::today() const {
    char* s = js_today();
    // Building a string from a null pointer is undefined, so a missing answer becomes a fixed date
    // in the same format. free accepts null.
    std::string out = s ? s : "1970-01-01";
    std::free(s);
    return out;
}

std::string WebDevice::origin() const {
    char* s = js_origin();
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

std::string WebDevice::version() const { return SKRUMBLE_VERSION; }

void WebDevice::set_clipboard(const std::string& text) { js_clipboard(text.c_str()); }

void WebDevice::open_url(const std::string& url) { js_open(url.c_str()); }

void WebDevice::toggle_fullscreen() { js_fullscreen(); }

void WebDevice::request_quit() { js_quit(); }

std::string WebDevice::share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) {
    // The page gets a bare pointer without a length, so the size must match exactly: a 2 x 3
    // picture needs 24 bytes. Widening before multiplying keeps large sizes from overflowing int.
    if (w > 0 && h > 0 && rgba.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        js_share_picture(rgba.data(), w, h, text.c_str());
    return "";
}
