#pragma once
#include <cstdint>
#include <string_view>

// What became of the scored daily's post, for the board screen's line about it.
enum class PostState : std::uint8_t {
    None,
    Checking,  // on its way: the service plays the run back before it answers
    Sent,      // on the board
    Busy,      // the service asked for a wait; sent again after it
    Offline,   // no answer; sent again after a back-off
    Later,     // this run's tries are used up; the next start of the game tries again
    Refused,   // the service will never take it, and said why
    Closed,    // the day's board closed before it got there
};

std::string_view name_of(PostState s);
