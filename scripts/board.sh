#!/usr/bin/env bash
# Installs what is missing, builds the leaderboard service and starts it on 127.0.0.1:8080 with its
# embedded store (one SQLite file in the per-user data directory). Extra switches are passed on; with
# --db or --redis among them the default store is neither used nor created. Building skrumble-board
# builds skrumble-check beside it, the checker process it plays posted replays in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble-board
own_store=1
for a in "$@"; do
  case "$a" in --db | --redis) own_store=0 ;; esac
done
store=()
if [ "$own_store" = 1 ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/skrumble-board"
  mkdir -p "$data"
  store=(--db "$data/board.db")
fi
exec build/release/skrumble-board --listen 127.0.0.1:8080 "${store[@]}" "$@"
