#pragma once

// Microseconds since the game was launched: since the launcher's wall-clock stamp in
// SKRUMBLE_LAUNCH_US (scripts/first-frame.sh sets it, so the loader counts too), otherwise since
// the program's static set-up, a little after the loader.
double us_since_launch();
