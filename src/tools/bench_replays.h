#pragma once
#include <functional>
#include <vector>

#include "tools/play_frames.h"

// Plays a bench session in forked copies of this process, one after another, each from the state
// the process is in now, and brings back each copy's play frames. The session is seeded and steps
// by a fixed time, so every copy plays the same frames. Copies print nothing; what they save is
// what the session itself saves next. A copy that fails brings back nothing.
std::vector<std::vector<PlayFrame>> replay_bench(int copies, const std::function<std::vector<PlayFrame>()>& play);
