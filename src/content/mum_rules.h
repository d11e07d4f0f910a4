#pragma once
// How Mum sees, counts and moves.
constexpr float MUM_RANGE = 470.0f;  // base length of her view cone
constexpr float MUM_HALF = 0.5f;     // base half-angle of the cone, radians
constexpr float MUM_SEE = 0.3f;      // seconds of being seen that make a count
constexpr float STILL = 25.0f;       // speed below which the toddler counts as still
constexpr float CLOSE_R = 200.0f;    // distance for a close call
constexpr int MAX_STRIKES = 3;       // counts that end a normal round

constexpr float MUM_WALK = 42.0f;         // browsing pace
constexpr float MUM_CHASE = 95.0f;        // hunting pace
constexpr float MUM_CHASE_FINALE = 135.0f;
constexpr float LOOK_LEN = 2.4f;          // how long a look lasts
constexpr float HUNT_LEN = 6.0f;
constexpr float COUNT_GAG = 1.8f;         // she stops to count
constexpr float COUNT_TIMEOUT = 1.2f;     // the toddler cannot move after a count
constexpr float SLIP_LEN = 2.5f;
constexpr float NOODLE_SLIP = 1.6f;
constexpr float RECOVER_BROWSE = 3.0f;    // browse timer after a gag or slip
constexpr float SPEECH_LEN = 2.6f;
constexpr float SWEEP_RATE = 2.2f;        // the look's swing, radians of phase per second
constexpr float SWEEP_WIDTH = 0.45f;      // the look swings this far either side of where she looked
