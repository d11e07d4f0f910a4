#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and runs every
# test; builds again with clang, warnings as errors, and checks that seeded stores and rounds come out
# the same and that replays play back alike across compilers and optimisation; runs the online checks
# against a real service on loopback; then builds the web
# version and plays it in headless Chromium against the desktop-built service; then fuzzes, soaks,
# kills the game and the service, and checks the flashes. Builds take CMAKE_BUILD_PARALLEL_LEVEL jobs
# when it is set, and CTEST_PARALLEL_LEVEL tests run at once (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# No area of the game's state written directly from more than three folders.
python3 scripts/area-writers.py
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKRUMBLE_TESTS=ON >/dev/null
cmake --build build/debug
ctest --test-dir build/debug --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-2}"
# Once more in view: a Redis Cluster master killed under eight posting threads, and how long posts got 503.
build/debug/skrumble_tests --gtest_filter='RedisCluster.AKilledMasterLosesNoAcknowledgedScore' 2>/dev/null |
  grep '^{"event":"failover"'
# And the farm: three instances behind nginx, one killed and one drained, and the share answered.
build/debug/skrumble_tests --gtest_filter='BoardFarm.NginxFarmLosesNoAcknowledgedPost' 2>/dev/null |
  grep '^{"event":"farm"'
# Every screen's tap targets at the smallest phone: a thumb's size, none over another.
bash scripts/tap-check.sh build/debug/skrumble
# Both compilers must pin the same hashes: the determinism tests hold the seeded store and round.
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O3 -g -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSKRUMBLE_TESTS=ON >/dev/null
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure --no-tests=error -R '^(Determinism\.|Hands/ReplayStreams\.)'
# A round recorded by any of gcc and clang at -O0 and -O3 plays back alike on all four.
cmake -S . -B build/clang-o0 -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/clang-o0 --target skrumble
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble skrumble-board
bash scripts/replay-cross.sh build/debug/skrumble build/clang-o0/skrumble build/clang/skrumble build/release/skrumble
# The online path end to end: two players through the title's buttons, ranks, the kept replay, a
# stopped service whose owed post goes out once it is back, and garbage answers.
bash scripts/online-check.sh build/release
bash scripts/web.sh
scripts/install-deps.sh browser
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
# The page comes from the desktop-built service, which must take the daily played in it.
node tests/web/web_test.mjs build/web build/debug/skrumble build/debug/skrumble-board
# A few seconds of fuzzing per target, with the kept inputs replayed first.
scripts/fuzz.sh 3
# A short soak under the sanitizers and a few hard kills of the game and the service.
SOAK_FPS=20 scripts/soak.sh 2
scripts/crash.sh 10 3
# The first seconds of a seeded round against the three-flash rule.
scripts/flash-check.sh --short
