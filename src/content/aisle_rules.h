#pragma once
// Tuning of the later aisles' hazards; the belt, the scanner line and the cashier's
// spot are in store_layout.h and toddler_rules.h.

// Frozen Foods: fog drifts sideways between these x and turns back.
inline constexpr float FOG_X_MIN = -150.0f;
inline constexpr float FOG_X_MAX = 870.0f;
// Pressed against a wall freezer (its faces are at 70 and 650).
inline constexpr float FREEZER_LEFT_X = 100.0f;
inline constexpr float FREEZER_RIGHT_X = 620.0f;

// Fresh Produce: one spray covers one wall section and the lane in front of it.
inline constexpr float MIST_W = 220.0f;
inline constexpr float MIST_H = 240.0f;
inline constexpr float MIST_X[2] = {70.0f, 430.0f};
inline constexpr float MIST_TOP = 215.0f;  // the first wall section's top
inline constexpr int MIST_SECTIONS = 7;
inline constexpr float MIST_SPRAY_T = 3.0f;
inline constexpr double MIST_GAP_MIN = 11.0;
inline constexpr double MIST_GAP_MAX = 16.0;
inline constexpr float MIST_REACH = 10.0f;  // the toddler counts as misted this far outside the zone

// The Checkout.
inline constexpr float SCAN_CD = 2.0f;
inline constexpr float SCAN_CHAOS = 150.0f;
inline constexpr float CASHIER_CD = 7.0f;
inline constexpr float CASHIER_RANGE = 430.0f;
inline constexpr float CASHIER_HALF = 0.75f;
inline constexpr float CASHIER_SAY_T = 2.4f;
inline constexpr float CASHIER_SUSPICION = 20.0f;
