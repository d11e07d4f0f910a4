// Until the button actions and screen flow land: enough to start and play a round.
#include "main/game.h"

void Game::activate(const std::string& id) {
    if (id == "play") start_round();
    else if (id == "go") screen = "play";
    else if (id == "again") start_round();
}
