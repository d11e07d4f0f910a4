#pragma once

// Sending a scored daily again after a passing failure (the service busy or restarting, the
// network gone). The waits are seconds of running game; a service that names its wait with
// Retry-After is believed, within the longest wait.
inline constexpr float POST_RETRY_FIRST = 5.0f;     // the back-off's first wait, doubled each time
inline constexpr float POST_RETRY_LONGEST = 600.0f;  // no wait is longer than this
inline constexpr int POST_TRIES = 12;               // sends of one day's post in one run of the game
// Up to this share is added to each wait, by the player's id, so the phones a restart turned
// away don't all come back in the same second.
inline constexpr float POST_RETRY_SPREAD = 0.25f;
// A daily board takes posts until this many days after its date (the service's own rule).
inline constexpr int BOARD_OPEN_DAYS = 2;
// The longest reason of the service's the board screen shows.
inline constexpr int POST_REASON_CHARS = 120;
