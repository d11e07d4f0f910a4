#pragma once
#include <string>

#include "sim/online/post_state.h"
#include "platform/core/frame_loop.h"

class Game;

// Reports what the online features decided, one JSON line each: {"event":"update",...} once,
// when the start-up check has put a notice up, and {"event":"board",...} whenever a board
// fetch, post or deletion has settled the board screen's status, and {"event":"post",...} each
// time the scored daily's post changes state (checking, sent, busy, offline, later, refused, closed).
class OnlineWatch : public FrameObserver {
public:
    explicit OnlineWatch(const Game& g) : g_(g) {}
    bool after_frame(const FrameTimes&) override {
        check();
        return true;
    }
    void check();

private:
    const Game& g_;
    bool update_printed_ = false;
    std::string status_;
    PostState post_ = PostState::None;
};
