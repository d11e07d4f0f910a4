#pragma once
#include "ports/view_beyond.h"

class Canvas;
class Audio;
class Device;
class KeyState;
class ConfigStore;
class Net;

// What the game reaches of the platform. The backend owns every object; the game only borrows them.
struct Platform {
    Canvas* canvas = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    KeyState* keys = nullptr;
    ConfigStore* config = nullptr;
    // HTTP for the leaderboard; null where the backend has none yet.
    Net* net = nullptr;
    // View size the backend presents, in canvas units.
    float view_w = 720.0f;
    float view_h = 1280.0f;
    // The screen past the view's edges, for drawing only: what the round plays is the view.
    ViewBeyond beyond;
};
