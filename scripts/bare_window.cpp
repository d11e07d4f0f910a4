// The yardstick for the game's first frame: a window and a renderer opened as the game opens
// them, cleared and presented once, and the time since launch printed in microseconds.
// scripts/first-frame.sh builds it with the system compiler and runs it beside the game.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
const auto main_entered = std::chrono::steady_clock::now();

// Since the launcher's wall-clock stamp (SKRUMBLE_LAUNCH_US) when it gave one, which counts the
// loader too; otherwise since main began.
double us_since_launch() {
    if (const char* stamp = std::getenv("SKRUMBLE_LAUNCH_US")) {
        char* end = nullptr;
        long long launched = std::strtoll(stamp, &end, 10);
        if (end != stamp && *end == '\0') {
            auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            return static_cast<double>(now.count() - launched);
        }
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - main_entered).count();
}
}  // namespace

int main(int, char**) {
    const double main_us = us_since_launch();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode{};
    int h = 900;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = std::min(1280, mode.h * 85 / 100);
    int w = h * 720 / 1280;
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    double first_frame_us = us_since_launch();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // launch_us: up to main, as the game's bench line has it up to opening its window.
    std::printf("{\"event\":\"bare_window\",\"first_frame_us\":%.0f,\"launch_us\":%.0f,\"video\":\"%s\","
                "\"renderer\":\"%s\"}\n",
                first_frame_us, main_us, SDL_GetCurrentVideoDriver(), info.name);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
