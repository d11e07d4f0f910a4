#pragma once
#include <iostream>
#include <string>

#include "app/reports.h"
#include "sim/game.h"
#include "platform/core/game_entry.h"
#include "replay/replay_player.h"

// A replay as a window's game: one recorded frame per window frame, the player's own input
// ignored but for closing; once the round is over its results stay up until the window closes.
class ReplayEntry final : public GameEntry {
public:
    explicit ReplayEntry(ReplayPlayer& p) : p_(p) {}
    void startup() override {}
    void frame(float) override {
        if (!told_ && !p_.update()) told_ = true;
        if (!told_ && p_.finished()) {
            told_ = true;
            std::cout << round_report(p_.game()) << std::endl;
        }
    }
    void draw() override { p_.draw(); }
    void on_input(const InputEvent&) override {}
    void on_lifecycle(Lifecycle kind) override { quit_ = quit_ || kind == Lifecycle::Quit || kind == Lifecycle::Back; }
    void resize(float, float) override {}
    bool quit_requested() const override { return quit_; }
    std::string probe() const override { return "{}"; }

private:
    ReplayPlayer& p_;
    bool told_ = false;
    bool quit_ = false;
};
