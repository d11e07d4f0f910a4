// Plays a recorded round with nothing but the simulation, the view and a canvas that draws
// nothing (skrumble_replay), as the leaderboard service does, and prints its round line.
// Exit status 0 when the round played out as recorded, 1 when it did not, 2 for a bad file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/reports.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s REPLAY_FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Replay replay;
    std::string error;
    if (!in || !decode_replay(bytes, replay, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.empty() ? "cannot read it" : error.c_str());
        return 2;
    }
    ReplayPlayer p(replay);
    p.run();
    if (p.finished()) std::cout << round_report(p.game()) << std::endl;
    return p.matches() ? 0 : 1;
}
