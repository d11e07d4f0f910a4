/*
 * Runs the game inside a browser page. The page's events become entries in the host's queue, and
 * once a frame pump() refits the view, delivers network answers, adds pad events and hands the
 * queue to the game in order. The constructor registers the handlers with a pointer to the host,
 * so the host must live as long as the page sends events. run() fills the file-wide `running`
 * record before it starts the main loop, and the frame callback and the exported functions reach
 * the host and game through it. The scale and offset that fit() works out serve input and drawing
 * alike.
 */
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/frame_limits.h"
#include "platform/core/game_entry.h"
#include "platform/core/pad_reader.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_config_store.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_net.h"

namespace {
constexpr float VIEW_W = 720.0f;
constexpr float VIEW_H = 1280.0f;
const char* const CANVAS = "#canvas";

// What the plain C callbacks need, since they get no object of their own. The pointers are null
// until run() sets them, so each use tests them first.
struct Running {
    WebHost* host = nullptr;
    GameEntry* game = nullptr;
    FrameLoop* loop = nullptr;
    bool back_to_back = false;  // a bench: frames as fast as they come, not at the display's rate
    std::string probe;
};
Running running;

// The Gamepad API's standard mapping: south, east, start, then the d-pad up, down, left, right,
// in PadButton's order.
constexpr int STANDARD_BUTTONS[PadReader::BUTTONS] = {0, 1, 9, 12, 13, 14, 15};

// Every pad with the standard mapping, pressed together; the first stick that is pushed.
PadReader::Read sample_pads() {
    PadReader::Read r;
    // The status calls below read the snapshot this call takes, so it has to come first. On
    // failure nothing counts as pressed.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return r;
    const int n = emscripten_get_num_gamepads();
    for (int i = 0; i < n; ++i) {
        EmscriptenGamepadEvent st;
        if (emscripten_get_gamepad_status(i, &st) != EMSCRIPTEN_RESULT_SUCCESS || !st.connected) continue;
        if (std::strcmp(st.mapping, "standard") != 0) continue;
        for (std::size_t b = 0; b < PadReader::BUTTONS; ++b)
            if (STANDARD_BUTTONS[b] < st.numButtons && st.digitalButton[STANDARD_BUTTONS[b]]) r.down[b] = true;
        // Both axes come from one pad: once either is non-zero, later pads leave the stick alone,
        // while their buttons still merge in.
        if (st.numAxes >= 2 && r.x == 0.0f && r.y == 0.0f) {
            r.x = static_cast<float>(st.axis[0]);
            r.y = static_cast<float>(st.axis[1]);
        }
    }
    return r;
}

// The table goes first, then single letters and digits, then keys matched by prefix. Whatever is
// left becomes Key::Other, which on_key hands back to the browser.
Key key_from_code(const char* code) {
    struct Row {
        const char* code;
        Key key;
    };
    static const Row rows[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
        {"KeyA", Key::A},         {"KeyD", Key::D},           {"KeyW", Key::W},     {"KeyS", Key::S},
        {"KeyB", Key::B},         {"Space", Key::Space},      {"Enter", Key::Enter}, {"NumpadEnter", Key::Enter},
        {"Escape", Key::Escape},  {"F11", Key::F11},
    };
    for (const Row& r : rows)
        if (std::strcmp(code, r.code) == 0) return r.key;
    // "KeyQ" and "Digit7": the key's place, whatever the layout prints on it.
    if (std::strncmp(code, "Key", 3) == 0 && code[3] && !code[4]) return key_of_char(code[3]);
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] && !code[6]) return key_of_char(code[5]);
    if (std::strcmp(code, "Tab") == 0) return Key::Tab;
    // The prefix takes in both ShiftLeft and ShiftRight; Control below works the same way.
    if (std::strncmp(code, "Shift", 5) == 0) return Key::Shift;
    if (std::strncmp(code, "Control", 7) == 0) return Key::Ctrl;
    return Key::Other;
}

// Queues one event per changed finger. The mask keeps the index between 1 and 65536, so a finger
// can't take the mouse's 0: identifier 0 becomes index 1.
EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* host = static_cast<WebHost*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change. Without this test, lifting one finger
        // would release those still down.
        if (!t.isChanged) continue;
        InputEvent ev;
        // What is neither a start nor a move is an end or a cancel, so a touch the browser takes
        // away is released too.
        ev.kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? InputEvent::Kind::TouchDown
                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Kind::TouchMove
                                                       : InputEvent::Kind::TouchUp;
        // Fingers follow the mouse's index 0, as on the desktop.
        ev.index = 1 + static_cast<int>(t.identifier & 0xffff);
        ev.pos = host->to_view(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        host->queue(ev);
    }
    // No emulated mouse events, no scrolling, no zooming.
    return EM_TRUE;
}

// Plays the left button as finger 0, so the game handles a mouse drag as it does a touch.
EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* host = static_cast<WebHost*>(user);
    InputEvent ev;
    ev.index = 0;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // `buttons` is a mask of what is held now, with bit 0 for the left button; `button` below
        // is the number of the one that changed, where 0 is the left.
        if (!(e->buttons & 1)) return EM_FALSE;
        ev.kind = InputEvent::Kind::TouchMove;
    } else {
        if (e->button != 0) return EM_FALSE;
        ev.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
    }
    ev.pos = host->to_view(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    host->queue(ev);
    return EM_TRUE;
}

// Returning EM_TRUE stops the browser's own action for the key, such as scrolling on Space.
// Auto-repeats are passed on with their mark, not dropped.
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* user) {
    auto* host = static_cast<WebHost*>(user);
    InputEvent ev;
    ev.kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = key_from_code(e->code);
    ev.repeat = e->repeat != 0;
    // The browser's own F11 already toggles fullscreen, and keys the game ignores keep their
    // browser meaning (reload, zoom, developer tools).
    if (ev.key == Key::Other || ev.key == Key::F11) return EM_FALSE;
    host->queue(ev);
    return EM_TRUE;
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebHost*>(user)->set_hidden(e->hidden != 0);
    return EM_FALSE;
}

// A window can lose focus and stay visible, so this only tells the game and leaves the sound and
// the held keys as they are.
EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebHost*>(user)->queue(Lifecycle::FocusLost);
    return EM_FALSE;
}

// The flag is cleared on first use, so the switch to back-to-back frames happens once.
void frame_callback() {
    // The loop's timing can only change once it runs.
    if (running.back_to_back) {
        running.back_to_back = false;
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    if (running.loop) running.loop->step();
}

// Called after the first frame is drawn, so the loading cover stays until there is a picture
// beneath it. The two Module hooks here are optional; the ones called below are not tested, so the
// page must define them before the host uses them.
EM_JS(void, page_ready, (), {
    var l = document.getElementById('loading');
    if (l) l.remove();
    document.body.setAttribute('data-ready', '1');
    document.body.setAttribute('data-playable', '1');
    if (Module.skrumbleFirstTitle) Module.skrumbleFirstTitle();
    if (Module.skrumbleReady) Module.skrumbleReady();
});
EM_JS(void, back_settle, (), { Module.skrumbleBack.settle(); });
EM_JS(double, js_bench_seed, (), { return Module.skrumbleBenchSeed(); });
EM_JS(void, js_bench_result, (const char* json), { Module.skrumbleBenchResult = JSON.parse(UTF8ToString(json)); });
EM_JS(void, keep_awake, (int on), {
    Module.skrumbleAwake.set(on);
    Module.skrumbleUpright.set(on);
});
// The safe area's insets the page reports, in CSS pixels: top, right, bottom, left.
EM_JS(void, read_safe_area, (double* out), {
    var v = Module.skrumbleSafeArea();
    for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = v[i];
});
}  // namespace

// The page's read-only test hook: what the game shows now, and how view units land on the page.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skrumble_probe() {
    // The text is kept in `running` because the caller gets a bare pointer, good until the next
    // call. Before run() the game reads as null and the view is left out.
    running.probe = "{\"game\":" + (running.game ? running.game->probe() : std::string("null"));
    if (running.host) running.probe += ",\"view\":" + running.host->mapping();
    running.probe += "}";
    return running.probe.c_str();
}

// The browser's back button, from the page's history handler.
extern "C" EMSCRIPTEN_KEEPALIVE void skrumble_back() {
    if (running.host) running.host->queue(Lifecycle::Back);
}

// Fitting comes before listening, so the first event already meets a real scale and offset in
// to_view().
WebHost::WebHost(WebCanvas& canvas, WebKeys& keys, WebConfigStore& config, WebNet& net, WebAudio& audio)
    : canvas_(canvas), keys_(keys), config_(config), net_(net), audio_(audio) {
    fit();
    listen();
}

void WebHost::listen() {
    emscripten_set_touchstart_callback(CANVAS, this, EM_TRUE, on_touch);
    emscripten_set_touchmove_callback(CANVAS, this, EM_TRUE, on_touch);
    emscripten_set_touchend_callback(CANVAS, this, EM_TRUE, on_touch);
    emscripten_set_touchcancel_callback(CANVAS, this, EM_TRUE, on_touch);
    emscripten_set_mousedown_callback(CANVAS, this, EM_TRUE, on_mouse);
    // Releases and drags outside the canvas still belong to the press that began on it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, on_mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, on_mouse);
    // Keys are heard on the window, so the canvas does not need the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_key);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, on_visibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_blur);
}

// The browser stops animation frames for a hidden page, so the settings are written here at once,
// while the queued Pause waits for the next pump(). Coming back only resumes the sound; no event
// is queued for it.
void WebHost::set_hidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) {
        keys_.clear();
        queue(Lifecycle::Pause);
        config_.persist();
    }
    audio_.set_suspended(hidden);
}

void WebHost::run(GameEntry& game) {
    // Static because the main loop goes on using it after this function's frame is left.
    static FrameLoop loop(game, *this);
    for (FrameObserver* o : observers_) loop.watch(*o);
    running.host = this;
    running.game = &game;
    running.loop = &loop;
    running.back_to_back = fixed_step_ > 0.0f;
    // Taken just before the start, so the first elapsed() does not count the time spent loading.
    last_ms_ = emscripten_get_now();
    // A rate of 0 means the browser's animation frames. The last argument makes the call leave
    // run() by a throw, so code placed after it would not run.
    emscripten_set_main_loop(frame_callback, 0, 1);
}

// Repeated every frame, so a resize, a rotation or a new pixel ratio takes effect on the next one.
// CSS pixels are turned into device pixels first, and scale_ and offset_ are in device pixels.
void WebHost::fit() {
    double cw = 0.0, ch = 0.0;
    emscripten_get_element_css_size(CANVAS, &cw, &ch);
    // A canvas with no layout yet measures 0, which would end in a division by zero below.
    if (cw < 1.0 || ch < 1.0) cw = VIEW_W, ch = VIEW_H;
    const double dpr = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    int pw = std::max(1, static_cast<int>(std::lround(cw * dpr)));
    int ph = std::max(1, static_cast<int>(std::lround(ch * dpr)));
    // Setting a canvas's size wipes it even when the size is the same, so it is set only on a
    // change.
    if (pw != px_w_ || ph != px_h_) emscripten_set_canvas_element_size(CANVAS, pw, ph);
    px_w_ = pw, px_h_ = ph;
    css_w_ = cw, css_h_ = ch;
    // The view fits the safe area, clear of a notch and a home indicator; insets that leave less
    // than half the screen are not believed.
    double safe[4] = {0, 0, 0, 0};
    read_safe_area(safe);
    for (double& s : safe) s = std::isfinite(s) ? std::max(s, 0.0) : 0.0;
    // The two directions are judged apart. With ch 800, a top of 300 and a bottom of 150 make 450,
    // over the limit of 400, so both drop to 0 and the sides keep theirs.
    if (safe[0] + safe[2] > ch * 0.5) safe[0] = safe[2] = 0.0;
    if (safe[1] + safe[3] > cw * 0.5) safe[1] = safe[3] = 0.0;
    const double kx = pw / cw, ky = ph / ch;
    const auto sx = static_cast<float>(safe[3] * kx), sy = static_cast<float>(safe[0] * ky);
    const auto sw = static_cast<float>(pw - (safe[1] + safe[3]) * kx);
    const auto sh = static_cast<float>(ph - (safe[0] + safe[2]) * ky);
    view_w_ = VIEW_W;
    // The height that would fill the area at 720 wide, held within limits. A 1280 x 720 area asks
    // for 405 and gets 1280; the scale is then min(1.78, 0.5625) = 0.5625, the view is 405 pixels
    // wide, and offset_.x is 437.5.
    view_h_ = std::clamp(VIEW_W * sh / sw, VIEW_H, VIEW_MAX_H);
    scale_ = std::min(sw / view_w_, sh / view_h_);
    offset_ = {sx + (sw - view_w_ * scale_) * 0.5f, sy + (sh - view_h_ * scale_) * 0.5f};
    // Measured to the canvas's edges, not the safe area's, so the insets count as beyond too. In
    // the example above, left and right are each about 778 units.
    beyond_.left = offset_.x / scale_;
    beyond_.top = offset_.y / scale_;
    beyond_.right = (static_cast<float>(pw) - offset_.x) / scale_ - view_w_;
    beyond_.bottom = (static_cast<float>(ph) - offset_.y) / scale_ - view_h_;
}

// The reverse of the drawing transform: CSS to device pixels, less the offset, over the scale.
// With scale 0.5625 and offset (437.5, 0), the point (640, 360) at pixel ratio 1 gives (360, 640),
// the view's centre. Points outside the view are not clamped.
Vec2 WebHost::to_view(double css_x, double css_y) const {
    double kx = css_w_ > 0.0 ? px_w_ / css_w_ : 1.0, ky = css_h_ > 0.0 ? px_h_ / css_h_ : 1.0;
    return {(static_cast<float>(css_x * kx) - offset_.x) / scale_, (static_cast<float>(css_y * ky) - offset_.y) / scale_};
}

std::string WebHost::mapping() const {
    // CSS pixels of one view unit, and where the view's corner is on the canvas.
    double kx = px_w_ > 0 ? css_w_ / px_w_ : 1.0;
    char b[256];
    std::snprintf(b, sizeof b,
                  "{\"w\":%.2f,\"h\":%.2f,\"css_per_unit\":%.5f,\"left\":%.2f,\"top\":%.2f,"
                  "\"beyond\":[%.2f,%.2f,%.2f,%.2f]}",
                  static_cast<double>(view_w_), static_cast<double>(view_h_), scale_ * kx, offset_.x * kx,
                  offset_.y * kx, static_cast<double>(beyond_.top), static_cast<double>(beyond_.right),
                  static_cast<double>(beyond_.bottom), static_cast<double>(beyond_.left));
    return b;
}

ViewBeyond WebHost::beyond() const { return beyond_; }

bool WebHost::view_size(float& w, float& h) const {
    w = view_w_;
    h = view_h_;
    return true;
}

// Browser events queued since the last frame come before this frame's pad events.
void WebHost::pump(GameEntry& game) {
    fit();
    net_.deliver();
    pad_events_.clear();
    pads_.read(sample_pads(), pad_events_);
    for (const InputEvent& ev : pad_events_) queue(ev);
    // Handlers may queue more while the game handles these.
    std::vector<Pending> now;
    // The swap empties events_, so what handlers add waits for the next frame and can't disturb
    // the loop below.
    now.swap(events_);
    for (const Pending& p : now) {
        if (p.lifecycle) {
            game.on_lifecycle(p.kind);
            continue;
        }
        // The key state changes before the game sees the event, so held() already agrees with it
        // inside on_input().
        if (p.ev.kind == InputEvent::Kind::KeyDown) keys_.set(p.ev.key, true);
        if (p.ev.kind == InputEvent::Kind::KeyUp) keys_.set(p.ev.key, false);
        game.on_input(p.ev);
    }
    back_settle();
    const bool awake = game.in_round() && !hidden_;
    // The page is asked only when the answer changes, not every frame.
    if (awake != awake_) keep_awake(awake ? 1 : 0);
    awake_ = awake;
}

// Seconds since the previous call. Each call restarts the count, so a second one in the same frame
// would get almost nothing.
float WebHost::elapsed() {
    if (fixed_step_ > 0.0f) return fixed_step_;
    double now = emscripten_get_now();
    float dt = static_cast<float>((now - last_ms_) / 1000.0);
    last_ms_ = now;
    return std::max(dt, 0.0f);
}

void WebHost::begin_draw() {
    canvas_.begin_screen(px_w_, px_h_);
    // scale_ already counts device pixels, so the ratio here stays 1.
    canvas_.set_pixel_ratio(1.0f);
    canvas_.begin_frame(scale_, offset_);
}

void WebHost::end_draw() {
    canvas_.end_frame();
    config_.persist_if_changed();
    if (first_frame_) {
        first_frame_ = false;
        page_ready();
    }
}

// A negative number from the page means no bench; seed is then left as it was.
bool WebHost::bench_asked(uint64_t& seed) {
    const double s = js_bench_seed();
    if (s < 0) return false;
    seed = static_cast<uint64_t>(s);
    return true;
}

void WebHost::report_bench(const std::string& json) {
    js_bench_result(json.c_str());
    // Done measuring: back to the display's rate.
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}
