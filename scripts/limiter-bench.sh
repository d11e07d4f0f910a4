#!/usr/bin/env bash
# What one rate-limit check costs the leaderboard service with 100 client keys, with 100,000, and when
# every request comes from a key never seen before (a proxy passing on a new X-Forwarded-For each
# time): builds the limiter's bench optimised and prints one JSON line per case with the mean, p99
# and worst check in nanoseconds. Knob: LIMITER_RATE (simulated requests a second, 20000), which
# decides how many windows are live at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble_limiter_bench >/dev/null
exec build/release/skrumble_limiter_bench "${LIMITER_RATE:-20000}"
