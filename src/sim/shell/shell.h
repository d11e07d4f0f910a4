#pragma once
// The shell's start-up work that can wait for the first frame: painting the item atlas.

class Game;

void build_atlas(Game& g);
