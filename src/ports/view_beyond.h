#pragma once

// How far the screen reaches past the view on each side, in view units: a phone's notch and home
// indicator, and the bars of a window of another shape. Buttons and texts stay in the view; the
// store and the backgrounds are drawn out to the screen's edges. Zero where the view is the screen.
struct ViewBeyond {
    float top = 0.0f, right = 0.0f, bottom = 0.0f, left = 0.0f;
    bool any() const { return top > 0.0f || right > 0.0f || bottom > 0.0f || left > 0.0f; }
};
