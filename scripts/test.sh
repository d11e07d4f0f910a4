#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and runs every test;
# then builds again with clang, warnings as errors, and checks that seeded stores and rounds come out the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug
ctest --test-dir build/debug --output-on-failure -j2
# Both compilers must pin the same hashes: the determinism tests hold the seeded store and round.
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure -R '^Determinism\.'
# A few seconds of fuzzing per target, with the kept inputs replayed first.
scripts/fuzz.sh 3
