#!/usr/bin/env bash
# Load benchmark of the leaderboard service: builds it optimised, starts it on loopback with each backend
# (a fresh SQLite file, then a throwaway redis-server) with its rate limits off, drives it with wrk at nine
# board reads to one score post, and prints one JSON line per backend.
# Knobs: BENCH_SECONDS (10), BENCH_CONNECTIONS (16), BENCH_THREADS (wrk threads, 2), BOARD_THREADS (4).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble-board >/dev/null

seconds="${BENCH_SECONDS:-10}"
conns="${BENCH_CONNECTIONS:-16}"
wrk_threads="${BENCH_THREADS:-2}"
board_threads="${BOARD_THREADS:-4}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export BOARD_DATE="$(date -u +%F)"

# Starts the service with the given store switches and sets $port.
start_board() {
  local out="$work/board-$1.out"
  build/release/skrumble-board --listen 127.0.0.1:0 --threads "$board_threads" \
    --rate-limit-reads 0 --rate-limit-writes 0 --trust-scores "${@:2}" >"$out" 2>"$work/board-$1.err" &
  pids+=($!)
  for _ in $(seq 100); do
    port="$(grep -o '"port":[0-9]*' "$out" 2>/dev/null | cut -d: -f2 || true)"
    [ -n "$port" ] && return 0
    sleep 0.05
  done
  echo "skrumble-board did not start:" >&2
  cat "$work/board-$1.err" >&2
  exit 1
}

run() {
  local backend="$1"
  shift
  start_board "$backend" "$@"
  BOARD_BACKEND="$backend" wrk -t"$wrk_threads" -c"$conns" -d"${seconds}s" -s scripts/board-bench.lua \
    "http://127.0.0.1:$port" | grep '^{"event":"board-bench"'
  kill "${pids[-1]}"
}

run sqlite --db "$work/board.db"

# A throwaway redis-server; a random port that turns out taken just makes it exit, so try another.
redis_up=""
for _ in 1 2 3 4 5; do
  redis_port=$((20000 + RANDOM % 40000))
  redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no --loglevel warning \
    --dir "$work" >/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    if redis-cli -p "$redis_port" ping >/dev/null 2>&1; then redis_up=1; break; fi
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$redis_up" ] && break
done
[ -n "$redis_up" ] || { echo "redis-server did not start" >&2; exit 1; }
run redis --redis "127.0.0.1:$redis_port"
