#pragma once

// Parses the switches and runs the game in the mode they ask for; returns the exit status.
int run_app(int argc, char** argv);
