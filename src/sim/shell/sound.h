#pragma once
// Sound and haptics: the bank built at start-up, and the triggers a round pulls.

#include "content/sounds.h"

class Game;

class Rng;
// Synthesizes every sound, its noise off rng, and hands them to the audio.
void build_sound_bank(Game& g, Rng& rng);
void play(Game& g, Sound sound, float pitch = 1.0f);
void buzz(Game& g, int ms);
