#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "ports/platform.h"

class GameEntry;
struct SDL_Window;
struct SDL_Renderer;
class SdlDevice;
class SdlPad;
class SdlKeys;
class SdlCanvas;
class Audio;
class ConfigStore;

// Height of the view for a window of that size: the view is always 720 wide and at least 1280
// tall, and a window taller than 9 : 16 makes it taller, so the layouts use the whole phone.
int view_height(int win_w, int win_h);

// The windowed backend: a resizable portrait window showing a view 720 wide and at least 1280
// tall, as tall as the window's shape asks; a window wider than 9 : 16 gets bars at its sides.
class CurlNet;

class SdlWindow : public FrameHost {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with a reason when no window can be opened (no display, for instance).
    bool open(std::string& error);
    Platform platform();
    // Runs frames until the game, the window or a watch asks to stop; each watch sees every frame.
    void run(GameEntry& game, const std::vector<FrameObserver*>& watches = {});

    void pump(GameEntry& game) override;
    float elapsed() override;
    void begin_draw() override;
    void end_draw() override;
    bool quitting() const override;

    // The colour of the frame shown as soon as the window opens, before the game starts up
    // (0xRRGGBB), and what to call once it is on the screen.
    unsigned backdrop_rgb = 0x000000;
    std::function<void()> on_first_present;

    std::string date_override;
    // Where save.cfg lives; empty for the per-user data directory.
    std::string data_dir;
    // The HTTP client the frame loop serves, if any.
    CurlNet* net = nullptr;

private:
    // Matches the view's height to the window's shape and tells the game.
    void fit_view(GameEntry& game);

    int view_h_ = 1280;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlPad> pad_;
    std::unique_ptr<SdlKeys> keys_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<ConfigStore> config_;
    unsigned long long last_count_ = 0;
    double carry_s_ = 0.0;
    bool pads_started_ = false;
};
