// Until input and the menus land: enough to start and play a round.
#include "main/game.h"
#include "platform/device.h"

// Keeps a list of tappable rectangles, finds the id of the one under a position, and turns an id
// into a screen change or a new round. A button is only its hit area here, so its text and size
// arguments go unused.
Vec2 Game::input_vector() const { return {}; }
void Game::back() {}
void Game::button(Rect r, const std::string&, const std::string& id, bool, float) { register_hit(r, id); }
void Game::register_hit(Rect r, const std::string& id) { btns.push_back({r, id}); }
std::string Game::hit_button(Vec2 pos) const {
    // Searched newest first, so where rectangles overlap the one registered last wins.
    for (auto it = btns.rbegin(); it != btns.rend(); ++it)
        if (it->r.contains(pos)) return it->id;
    return "";
}
void Game::return_to_title() { screen = "title"; }
void Game::on_input(const InputEvent&) {}
void Game::on_lifecycle(Lifecycle kind) {
    if (kind == Lifecycle::Quit && pf.device) pf.device->request_quit();
}
void Game::activate(const std::string& id) {
    if (id == "play") start_round();
    else if (id == "go") screen = "play";
    else if (id == "again") start_round();
}
