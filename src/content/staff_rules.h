#pragma once
// How the restock crew and the mop-bot work.
constexpr float RESTOCK_WAIT = 5.0f;    // a section must stay emptied this long before it is queued
constexpr float RESTOCK_SCAN = 0.5f;    // seconds between scans for emptied sections
constexpr float EMPTY_SHARE = 0.3f;     // at most this share of a section standing counts as emptied
constexpr float CREW_GROWS = 50.0f;     // round time from which two staff may work at once
constexpr float STAFF_LIFE = 40.0f;     // how long a member of staff means to stay
constexpr float STAFF_AFTER = 8.0f;     // at most this long left after a refill
constexpr float SPOT_OUT = 44.0f;       // staff stand this far out from the shelf
constexpr float PA_RESTOCK_P = 0.35f;   // chance of an announcement once a section has been refilled
constexpr float SPECIAL_P = 0.4f;       // chance that a refill hides a special can
constexpr float SPECIAL_P_LUCKY = 0.6f;

constexpr float MOP_SPEED = 75.0f;
constexpr int MOP_LOOKS = 12;          // items it glances at when picking a target
constexpr float MOP_REACH = 34.0f;     // loose items this close are cleaned away
constexpr float MOP_SPILL = 18.0f;     // a spill is mopped when this close past its rim
constexpr float MOP_GREET_R = 44.0f;   // it greets a toddler this close
