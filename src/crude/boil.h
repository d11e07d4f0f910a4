#pragma once

namespace crude {
// The wobble counter every outline re-jitters on; the shell advances it a few times a second.
// This and the kit's scratch are per thread, so the service can check replays on several at once.
inline thread_local int boil = 0;
// Outlines keep their points as given, unwobbled: set only while drawing onto a canvas nobody sees
// (a replay checked by the service), where the jitter's sines are most of the cost and change no play.
inline thread_local bool still = false;
// Works out ahead a share of the wobble values the next tick will ask for, so the frame where
// `boil` ticks costs no more than the others. Called once a frame.
void boil_ahead();
}  // namespace crude
