#pragma once
// What a frame and the view can be: the frame update's step, the fastest display the game
// runs a frame for, and the view's height (720 units wide, taller on taller screens).

// A longer frame is taken as this long, so a hitch slows the game instead of making it jump.
constexpr float MAX_FRAME_S = 0.05f;
// A faster display shows a frame twice: the game runs at most 250 frames a second.
constexpr float MIN_FRAME_S = 1.0f / 250.0f;
constexpr float VIEW_WIDE = 720.0f;
constexpr float VIEW_MIN_H = 1280.0f;
// The tallest phone in portrait is about 9 : 22; a taller window shows bars above and below.
constexpr float VIEW_MAX_H = 1920.0f;
