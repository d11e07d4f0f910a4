#pragma once
#include <string>

#include "base/rng.h"
#include "base/vec2.h"

class Game;

// A bot that plays like a person: it taps the real buttons and steers with the stick.
class Autopilot {
public:
    explicit Autopilot(Game& game, uint64_t seed) : g_(game), rng_(seed ^ 0xa5a5a5a5ULL) {}
    // Called once per frame after the draw pass, so taps hit the buttons just drawn.
    void step(float dt);
    // How many more rounds it should start; at 0 it stops on the results screen.
    int rounds_left = 1;

private:
    void tap(const std::string& id);
    void steer(Vec2 wish);
    void release_stick();
    // Where to go next in a round (the round-playing brain).
    Vec2 plan_move(float dt);
    // Layered over plan_move: freeze when Mum looks up, after a human reaction time, and
    // now and then miss her look altogether; run from her when she hunts.
    Vec2 caution(Vec2 wish, float dt);

    Game& g_;
    // Its own generator, so the bot never shifts the game's draws.
    Rng rng_;
    bool stick_down_ = false;
    Vec2 stick_origin_{360, 760};
    Vec2 goal_{185, 1900};
    float retarget_t_ = 0.0f;
    float screen_t_ = 0.0f;
    // Caution: Mum's state last frame, time since she looked up, this look's reaction.
    std::string mum_seen_;
    float look_t_ = 0.0f;
    float react_ = 0.0f;
    bool miss_ = false;
    std::string last_screen_;
};
