#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstring>

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "platform/desktop/curl_net.h"
#include "platform/core/game_entry.h"
#include "ports/audio.h"
#include "ports/canvas.h"
#include "ports/null_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_pad.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/core/toml_config_store.h"
#include "content/frame_limits.h"

namespace {
constexpr int CANVAS_W = 720;
constexpr int CANVAS_H = 1280;
}  // namespace

int view_height(int win_w, int win_h) {
    if (win_w <= 0 || win_h <= 0) return CANVAS_H;
    const auto tall = static_cast<int>(static_cast<long long>(CANVAS_W) * win_h / win_w);
    return std::clamp(tall, CANVAS_H, static_cast<int>(VIEW_MAX_H));
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    canvas_.reset();
    audio_.reset();
    device_.reset();  // closes the vibration motor while SDL is still up
    pad_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlWindow::open(std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this Android closes the activity on the back button instead of telling us.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // With no display SDL quietly falls back to a driver that shows nothing; a window
    // nobody can see is no use, unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        error = "no display found";
        return false;
    }
    SDL_DisplayMode mode{};
    int h = 900;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = std::min(1280, mode.h * 85 / 100);
    int w = h * CANVAS_W / CANVAS_H;
    window_ = SDL_CreateWindow("Aisle Zindle Skrumble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, CANVAS_W, CANVAS_H);
    // Something to look at at once: the backdrop, while the game starts up behind it. A clear, not a
    // filled view: drawing would wait for the renderer's first shader. The window opens at the view's
    // shape, so there are no bars to keep black yet.
    SDL_SetRenderDrawColor(renderer_, (backdrop_rgb >> 16) & 0xff, (backdrop_rgb >> 8) & 0xff, backdrop_rgb & 0xff, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    if (on_first_present) on_first_present();
    device_ = std::make_unique<SdlDevice>(window_);
    device_->date_override = date_override;
    pad_ = std::make_unique<SdlPad>();
    device_->pads = pad_.get();
    keys_ = std::make_unique<SdlKeys>();
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    // Sound is a nicety: without a device the game plays on silently.
    auto sound = std::make_unique<SdlAudio>();
    std::string sound_error;
    if (sound->open(sound_error)) {
        audio_ = std::move(sound);
    } else {
        std::fprintf(stderr, "skrumble: no audio device (%s); playing without sound.\n", sound_error.c_str());
        device_->audio_output = false;
        audio_ = std::make_unique<NullAudio>();
    }
    std::string dir = data_dir;
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("", "skrumble")) {
            dir = pref;
            SDL_free(pref);
            if (!dir.empty() && dir.back() == '/') dir.pop_back();
        } else {
            dir = default_data_dir();
        }
    }
    config_ = std::make_unique<TomlConfigStore>(dir);
    device_->picture_dir = dir;
    return true;
}

Platform SdlWindow::platform() {
    Platform p;
    p.canvas = canvas_.get();
    p.audio = audio_.get();
    p.device = device_.get();
    p.keys = keys_.get();
    p.config = config_.get();
    p.view_w = CANVAS_W;
    p.view_h = static_cast<float>(view_h_);
    return p;
}

void SdlWindow::run(GameEntry& game, const std::vector<FrameObserver*>& watches) {
    last_count_ = SDL_GetPerformanceCounter();
    FrameLoop loop(game, *this);
    // The network waits for the first frame to be on the screen: opening libcurl takes longer than
    // drawing the title.
    if (net) loop.between([this] {
        if (pads_started_) net->pump();
    });
    for (FrameObserver* w : watches) loop.watch(*w);
    loop.run();
}

bool SdlWindow::quitting() const { return device_->quit; }

float SdlWindow::elapsed() {
    Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // No frame is shorter than the game's shortest: a faster display waits for it.
    while (static_cast<double>(now - last_count_) / freq + carry_s_ < MIN_FRAME_S + 1.0 / 1024.0) {
        SDL_Delay(1);
        now = SDL_GetPerformanceCounter();
    }
    // Whole 1/1024 s, the rest carried into the next frame: a replay stores a tick count
    // rather than a float, and no time is lost.
    const double raw = static_cast<double>(now - last_count_) / freq + carry_s_;
    last_count_ = now;
    const double ticks = std::floor(raw * 1024.0);
    carry_s_ = raw - ticks / 1024.0;
    return static_cast<float>(ticks / 1024.0);
}

void SdlWindow::begin_draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    canvas_->set_pixel_ratio(std::min(sx, sy));
    canvas_->begin_frame();
}

void SdlWindow::end_draw() {
    canvas_->end_frame();
    SDL_RenderPresent(renderer_);
    // Gamepads can wait until the first frame is on the screen.
    if (!pads_started_) {
        pads_started_ = true;
        pad_->start();
    }
}

void SdlWindow::fit_view(GameEntry& game) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    const int vh = view_height(w, h);
    if (vh == view_h_) return;
    view_h_ = vh;
    SDL_RenderSetLogicalSize(renderer_, CANVAS_W, vh);
    game.resize(static_cast<float>(CANVAS_W), static_cast<float>(vh));
}

void SdlWindow::pump(GameEntry& game) {
    fit_view(game);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT: game.on_lifecycle(Lifecycle::Quit); device_->quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: game.on_lifecycle(Lifecycle::Pause); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.on_lifecycle(Lifecycle::FocusLost);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
                ev.index = 0;
                ev.pos = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                game.on_input(ev);
                break;
            case SDL_MOUSEMOTION:
                if (!(e.motion.state & SDL_BUTTON_LMASK) || e.motion.which == SDL_TOUCH_MOUSEID) break;
                ev.kind = InputEvent::Kind::TouchMove;
                ev.index = 0;
                ev.pos = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                game.on_input(ev);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                          : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                   : InputEvent::Kind::TouchMove;
                // Fingers follow the mouse's index 0, so a tablet with a mouse still works.
                ev.index = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                // The renderer already maps finger positions into its logical viewport (0 to 1
                // across the view), so mapping through the window again would count the bars twice.
                // On a grid of 1/16 unit, far finer than a finger, which keeps replays small.
                ev.pos = {std::round(e.tfinger.x * CANVAS_W * 16.0f) / 16.0f,
                          std::round(e.tfinger.y * static_cast<float>(view_h_) * 16.0f) / 16.0f};
                game.on_input(ev);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) game.on_lifecycle(Lifecycle::Back);
                    break;
                }
                ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                ev.key = key_from_sdl(e.key.keysym.sym);
                ev.repeat = e.key.repeat != 0;
                if (ev.key == Key::F11 && ev.kind == InputEvent::Kind::KeyDown && !ev.repeat) {
                    device_->toggle_fullscreen();
                    break;
                }
                game.on_input(ev);
                break;
            default:
                if (auto pad = pad_ ? pad_->handle(e) : std::nullopt) game.on_input(*pad);
                break;
        }
    }
}
