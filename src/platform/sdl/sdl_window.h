#pragma once
#include <memory>
#include <string>

#include "platform/frame_loop.h"
#include "platform/platform.h"

class GameEntry;
struct SDL_Window;
struct SDL_Renderer;
class SdlDevice;
class SdlKeys;
class SdlCanvas;
class Audio;
class ConfigStore;

// The windowed backend: a resizable portrait window showing the 720 x 1280 canvas letterboxed.
class SdlWindow : public FrameHost {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with a reason when no window can be opened (no display, for instance).
    bool open(std::string& error);
    Platform platform();
    // Runs frames until the game or the window asks to quit.
    void run(GameEntry& game);

    void pump(GameEntry& game) override;
    float elapsed() override;
    void begin_draw() override;
    void end_draw() override;
    bool quitting() const override;

    std::string date_override;
    // Where save.cfg lives; empty for the per-user data directory.
    std::string data_dir;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlKeys> keys_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<ConfigStore> config_;
    unsigned long long last_count_ = 0;
};
