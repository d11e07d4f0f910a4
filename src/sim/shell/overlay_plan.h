#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "base/vec2.h"

// Where this frame's floating texts go on screen, worked out once before the world is drawn so
// that pops, bubbles, captions and the stamp keep off the warnings, the PA, the toddler, the
// thumb buttons and one another. Scratch of the draw pass, like the button list; each place is
// a move in screen units and a scale, 0 for a text that waits this frame.
struct OverlayPlace {
    Vec2 move;
    float scale = 1.0f;
};

// A speech bubble showing this frame: where its tail points (world units), its words, size and colour.
struct BubbleSay {
    Vec2 p;
    const std::string* s = nullptr;
    float size = 0.0f;
    Color col;
};

struct OverlayPlan {
    // Worked out for the frame being drawn; a draw call outside a planned frame uses no moves.
    bool valid = false;
    std::vector<Rect> taken;
    std::vector<BubbleSay> says;
    std::vector<OverlayPlace> pops, badge_pops, bubbles, captions;
    OverlayPlace stamp;
    // The warning line's room while one shows (empty otherwise).
    Rect warning;

    void reserve(std::size_t n) {
        taken.reserve(n);
        says.reserve(n);
        pops.reserve(n);
        badge_pops.reserve(n);
        bubbles.reserve(n);
        captions.reserve(n);
    }
};
