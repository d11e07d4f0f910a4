#pragma once
// How Dad watches from his bench.
constexpr float DAD_RANGE = 340.0f;     // length of his view cone
constexpr float DAD_HALF = 1.05f;       // half-angle of the cone, radians
constexpr float DAD_SLEEP_P = 0.3f;     // chance he dozes off instead of glancing up
constexpr float DAD_WARN_LEN = 1.3f;
constexpr float DAD_LOOK_LEN = 2.6f;
constexpr float DAD_TELL_CD = 8.0f;     // at most one telling this often
constexpr float DAD_FINE_CD = 6.0f;     // no "fine" within 2 s of telling
constexpr float DAD_TATTLE = 22.0f;     // suspicion a telling adds
constexpr float DAD_MUTTER = 0.4f;      // chance per second of a mutter, once quiet for a while
constexpr float DAD_QUIET = -3.0f;      // say_t below this before he mutters again
