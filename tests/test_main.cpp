#include <gtest/gtest.h>
#include <stdlib.h>

#include "test_game.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Any run of the game started by a test, with or without --data-dir, keeps its
    // save away from the real per-user directory.
    ScratchDir data_home;
    if (!data_home.path.empty()) setenv("XDG_DATA_HOME", data_home.path.c_str(), 1);
    return RUN_ALL_TESTS();
}
