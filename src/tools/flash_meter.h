#pragma once
// Counts flashes the way photosensitive-epilepsy guidelines do. The screen is cut into blocks;
// each block's mean relative luminance (and its saturated red) is followed frame by frame. A
// block's transition is a swing of at least a tenth of full luminance against its previous one,
// with the darker end under 0.8. The screen makes a transition when a large part of it makes one
// the same way in the same frame, and two opposing ones make a flash: a whole screen going light
// and dark flashes, a scroll that moves different blocks at different moments does not. Red
// transitions swing the red measure (R - G - B) x 320 by more than 20 to or from a saturated red.
// A second fails when more than three flashes fall in it.
#include <cstdint>
#include <vector>

struct FlashSecond {
    double at = 0.0;    // run time at the end of the second
    int flashes = 0;    // flashes of at least AREA of the screen at once
    double area = 0.0;  // the largest share of the screen that changed at once in that second
};

struct FlashReport {
    FlashSecond worst;  // of general flashes
    FlashSecond worst_red;
    bool pass() const;
};

class FlashMeter {
public:
    // Flashes over this share of the screen at once count as over a large part of it: the
    // guidelines' 341 x 256 of a 1024 x 768 screen.
    static constexpr double AREA = 0.10;
    static constexpr int MAX_FLASHES = 3;

    FlashMeter(int blocks_x, int blocks_y, int fps);
    // One frame's blocks, row by row: mean linear red, green and blue in [0, 1].
    void frame(const float* r, const float* g, const float* b);
    const FlashReport& report() const { return report_; }
    // Each block's flashes in the worst second of general flashes, row by row.
    const std::vector<int>& worst_map() const { return worst_map_; }
    int frames() const { return frame_n_; }

private:
    struct Track {
        float ext = 0.0f;  // the extreme since the last transition
        int dir = 0;       // of the last transition: +1 up, -1 down, 0 none yet
        bool started = false;
        bool ext_red = false;  // the extreme was a saturated red
    };
    // Whether v, with its red saturation, makes a transition of at least size from t's extreme.
    static bool lum_step(Track& t, float v);
    static bool red_step(Track& t, float v, bool saturated);
    static bool swing(Track& t, float v, float size, bool counts);
    // The screen's own transitions, made of its blocks' transitions in one frame.
    struct Screen {
        int dir = 0;
        std::vector<int> marks;    // frames of its transitions in the last second
        std::vector<double> wide;  // per frame of the last second, the share that changed at once
    };
    // Folds this frame's block transitions (+1, -1 or 0 each) into s; true when the second
    // ending now is the worst yet.
    bool judge(Screen& s, const std::vector<int>& steps, FlashSecond& worst);

    int n_, fps_;
    int frame_n_ = 0;
    std::vector<Track> lum_, red_;
    // Frame numbers of each block's recent transitions.
    std::vector<std::vector<int>> lum_marks_, red_marks_;
    std::vector<int> lum_steps_, red_steps_;
    Screen lum_screen_, red_screen_;
    std::vector<int> worst_map_;
    FlashReport report_;
};

// sRGB byte to linear light.
float linear_of(uint8_t c);
