#pragma once
// How the toddler moves, pushes, screams and lets one go.

inline constexpr float PLAYER_SPEED = 240.0f;
inline constexpr float SWEEP_SPEED = 110.0f;  // slowest actual speed that still sweeps
inline constexpr float REACH = 44.0f;         // sweep reach
inline constexpr float SWEEP_CD = 0.28f;
inline constexpr float CHARGE_T = 0.9f;       // base push time that topples a section
inline constexpr float THUMB_CHARGE = 1.3f;   // One-thumb mode: a topple's charge time
inline constexpr float SCREAM_R = 250.0f;
inline constexpr float SCREAM_CD = 6.0f;
inline constexpr float BROWN_R = 320.0f;
inline constexpr float BROWN_HOLD = 1.4f;     // held this long, the Code Brown is at full strength
inline constexpr float BROWN_MAX_HOLD = 3.0f; // held longer, it goes off by itself
inline constexpr float CHEW = 1.1f;
inline constexpr float GUILT = 2.2f;
inline constexpr float BELT_SPEED = 120.0f;
inline constexpr float SCAN_Y = 900.0f;
inline constexpr float DISPLAY_RUN_SPEED = 60.0f;  // faster than this, running into a display knocks it over
