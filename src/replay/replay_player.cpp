/*
 * Wraps a ReplayFeed with the view: each step updates the fed game by one frame and then draws it,
 * and run repeats this until the round finishes or the frames run out.
 */
#include "replay/replay_player.h"

#include "base/boil.h"
#include "sim/game.h"
#include "sim/round/state_hash.h"
#include "view/attach_view.h"

ReplayPlayer::ReplayPlayer(const Replay& replay, Canvas* canvas, Audio* audio, bool font_loaded)
    : feed_(replay, canvas, audio, font_loaded) {
    attach_view(feed_.game());
}

bool ReplayPlayer::step() {
    if (!update()) return false;
    draw();
    return true;
}

void ReplayPlayer::draw() {
    // On the blank canvas nothing is seen, so outlines need not wobble.
    const bool was = crude::still;
    crude::still = feed_.blank();
    feed_.game().draw();
    crude::still = was;
}

bool ReplayPlayer::run() {
    while (!finished() && step()) {
    }
    // Finishing with frames left over gives false too, as when 90 of 100 were played.
    return finished() && frame_at() == replay().frames.size();
}

uint64_t ReplayPlayer::state_hash() const { return ::state_hash(feed_.game()); }
