#pragma once
#include <string>

#include "sim/game.h"
#include "platform/core/game_entry.h"

// Hands a backend the game's entry points and nothing else.
class GameAdapter final : public GameEntry {
public:
    explicit GameAdapter(Game& g) : g_(g) {}
    void startup() override { g_.startup(); }
    void frame(float elapsed_s) override { g_.frame(elapsed_s); }
    void draw() override { g_.draw(); }
    void on_input(const InputEvent& ev) override { g_.on_input(ev); }
    void on_lifecycle(Lifecycle kind) override { g_.on_lifecycle(kind); }
    // The game takes the new size at its next frame.
    void resize(float view_w, float view_h) override {
        g_.pf.view_w = view_w;
        g_.pf.view_h = view_h;
    }
    void set_beyond(const ViewBeyond& beyond) override { g_.pf.beyond = beyond; }
    bool quit_requested() const override { return g_.shell.quit_requested; }
    bool in_round() const override { return g_.shell.screen == Screen::Play; }
    std::string probe() const override;

private:
    Game& g_;
};
