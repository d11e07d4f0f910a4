#pragma once

// The drawing kit's wobble state, kept here because the frame update advances it and replays
// record it: the simulation and the art both read it without either linking the other.
namespace crude {
// The wobble counter every outline re-jitters on; the shell advances it a few times a second.
// This and the kit's scratch are per thread, so the service can check replays on several at once.
inline thread_local int boil = 0;
// Outlines keep their points as given, unwobbled: set only while drawing onto a canvas nobody sees
// (a replay checked by the service), where the jitter's sines are most of the cost and change no play.
inline thread_local bool still = false;
}  // namespace crude
