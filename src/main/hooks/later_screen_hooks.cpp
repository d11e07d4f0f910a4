// Screens of later releases: each offers the way home until its own screen lands.
#include "main/game.h"

namespace {
constexpr float BACK_H = 100.0f;
}

void Game::draw_shop() { button({48, vh - 150, vw - 96, BACK_H}, "BACK", "back", true, 50); }
void Game::draw_board() { button({48, vh - 150, vw - 96, BACK_H}, "BACK", "board_back", true, 50); }
void Game::draw_badges() { button({48, vh - 150, vw - 96, BACK_H}, "BACK", "back", true, 50); }
void Game::draw_trip_next() { button({48, vh - 150, vw - 96, BACK_H}, "ONWARDS!", "next_leg", true, 50); }
void Game::draw_trip_end() { button({48, vh - 150, vw - 96, BACK_H}, "HOME", "home", true, 50); }
void Game::draw_party_setup() { button({48, vh - 150, vw - 96, BACK_H}, "BACK", "back", true, 50); }
void Game::draw_party_next() { button({48, vh - 150, vw - 96, BACK_H}, "QUIT PARTY", "home", true, 50); }
void Game::draw_party_end() { button({48, vh - 150, vw - 96, BACK_H}, "HOME", "home", true, 50); }
