#!/usr/bin/env bash
# Kills the Release game GAME_KILLS times (default 200) and the service SERVICE_KILLS times (default 50)
# with SIGKILL at random moments; see scripts/crash_test.py for what must survive.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble skrumble-board >/dev/null
exec python3 scripts/crash_test.py build/release/skrumble build/release/skrumble-board "${1:-200}" "${2:-50}"
