#pragma once
#include <string_view>
#include <vector>

struct Options;
class Game;
class Canvas;

// A named picture the capture mode can render. To add one, write its functions in a
// capture_*.cpp file and list it in capture_list.cpp.
struct CaptureDef {
    std::string_view name;
    // Puts the started game into the state to show (canned data); may be null.
    void (*setup)(Game& g);
    // Draws the picture on a cleared view; null draws the game's own draw pass.
    void (*draw)(Game& g, Canvas& cv);
    // A fixed picture size, overriding --size; 0 takes --size.
    int w = 0, h = 0;
    // Keep the background transparent in the PNG.
    bool transparent = false;
    // A fixed-size picture that --size scales (icons at every size a store or a page asks for).
    bool scales = false;
};

const std::vector<CaptureDef>& capture_defs();
const CaptureDef* find_capture(std::string_view name);

// --capture NAME --out FILE.png [--size WxH]. Returns the exit status; an unknown name
// lists the known ones on stderr and returns 2.
int run_capture(const Options& o);
