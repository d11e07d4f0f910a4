#pragma once
// The shell's own functions: the screen shown, the view's shake, the app's start-up settings, the
// share card's notice, and the start-up work that can wait for the first frame (the item atlas).

#include <cstdint>
#include <optional>
#include <string>

#include "sim/shell/screen.h"

class Canvas;
class Game;
class ReplayRecorder;
struct ShellState;

void show_screen(ShellState& s, Screen to);
// Shakes the view by amount from now on; shake_at_least keeps a harder shake already running.
void set_shake(ShellState& s, float amount);
void shake_at_least(ShellState& s, float amount);
// The recorder the app set to see every round, or none.
ReplayRecorder* round_recorder(const ShellState& s);
// What the app sets before start-up: the round recorder, a fixed seed, the font's file.
void configure_shell(ShellState& s, ReplayRecorder* recorder, std::optional<uint64_t> seed,
                     const std::string& font_path);
// The share card was written to path (empty when it was not): its notice shows for a while.
void show_share_card_saved(ShellState& s, std::string path);

void build_atlas(ShellState& shell);
// A drawn frame's part in the atlas hand-over: on the frame the atlas is due, painted is the
// texture the view painted it into; the texture is taken into use once the wait is over.
void atlas_frame_drawn(ShellState& s, int painted);
// The view's painter of the share card (a game without a view shares the text alone).
void set_share_card_painter(ShellState& s, void (*paint)(Game&, Canvas&));
