#pragma once
#include <string>
#include <string_view>

#include "sim/record/replay.h"

// The file format: "SKRP", the format number, the rules version (so another rules' file is
// refused before anything else is read), the game's version, the payload's length, then the payload: the start
// record and the frames, a run of frames that repeat the one before as one count.
std::string encode_replay(const Replay& r);
// The same, its payload stored as it is, as the web build writes it (fuzzing seeds start here).
std::string encode_replay_stored(const Replay& r);

// The rules version a replay names, read from its head alone; -1 when bytes are not a replay of
// this format.
int replay_rules_of(std::string_view bytes);

// False with a message for the player or the service in error when bytes are not a replay of
// this game's rules, are damaged, are not written the one way this game writes each value, or
// hold a value no honest game produces (ReplayBounds). Never reads past the input, whatever it
// holds.
bool decode_replay(std::string_view bytes, Replay& out, std::string& error);
