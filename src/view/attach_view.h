#pragma once
class Game;

// Gives a game the parts of the view its simulation calls back without linking the view: the
// share card's painter. Every program that draws the game calls it once, before start-up.
void attach_view(Game& g);
