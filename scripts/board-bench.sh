#!/usr/bin/env bash
# Load benchmark of the leaderboard service: builds it optimised, starts it on loopback with each backend
# (a fresh SQLite file, then a throwaway redis-server, then a throwaway Redis Cluster of three masters
# with a replica each, made by scripts/redis-cluster.sh) with its rate limits off, and drives it with wrk:
# nine board reads to one score post, then (SQLite) board reads only; beside them nginx serves the same
# board reply as a static file, so the service's figure can be read against it from one run. Prints one
# JSON line per run and a last line with the ratio of the SQLite reads to nginx.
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
cluster_up=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "$cluster_up" ] || scripts/redis-cluster.sh stop || true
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

# One wrk run against $port with the given backend name and mix; its JSON line goes to stdout and $work/runs.
drive() {
  BOARD_BACKEND="$1" BOARD_MIX="$2" wrk -t"$wrk_threads" -c"$conns" -d"${seconds}s" -s scripts/board-bench.lua \
    "http://127.0.0.1:$3" | grep '^{"event":"board-bench"' | tee -a "$work/runs"
}

run() {
  local backend="$1"
  shift
  start_board "$backend" "$@"
  drive "$backend" 9:1 "$port"
}

# The mix first, so the reads find a board of 5000 players.
run sqlite --db "$work/board.db"
drive sqlite reads "$port"

# nginx with as many workers as the service has threads, serving the board reply the reads got.
mkdir -p "$work/www"
curl -fsS "http://127.0.0.1:$port/api/scores?game=aisle-zindle-skrumble&board=daily:$BOARD_DATE&player=0000000000000001&limit=10" \
  >"$work/www/board.json"
kill "${pids[-1]}"
chmod 755 "$work" "$work/www"
chmod 644 "$work/www/board.json"
nginx_port=""
for _ in 1 2 3 4 5; do
  try=$((20000 + RANDOM % 40000))
  cat >"$work/nginx.conf" <<CONF
worker_processes $board_threads;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx.err;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx-body;
  proxy_temp_path $work/nginx-proxy;
  fastcgi_temp_path $work/nginx-fastcgi;
  uwsgi_temp_path $work/nginx-uwsgi;
  scgi_temp_path $work/nginx-scgi;
  default_type application/json;
  server { listen 127.0.0.1:$try; root $work/www; }
}
CONF
  nginx -c "$work/nginx.conf" -p "$work" 2>>"$work/nginx.err" &
  pids+=($!)
  for _ in $(seq 100); do
    if curl -fsS "http://127.0.0.1:$try/board.json" >/dev/null 2>&1; then nginx_port="$try"; break; fi
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$nginx_port" ] && break
done
[ -n "$nginx_port" ] || { echo "nginx did not start:" >&2; cat "$work/nginx.err" >&2; exit 1; }
drive nginx static "$nginx_port"
kill "${pids[-1]}"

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
kill "${pids[-1]}"

# The cluster on a random block of ports below the ephemeral range (12 of them: six nodes and their
# buses); a taken one makes the script fail, so try another.
export REDIS_CLUSTER_DIR="$work/cluster"
seeds=""
for _ in 1 2 3 4 5; do
  export REDIS_CLUSTER_PORT=$((20000 + RANDOM % 12000))
  cluster_up=1
  seeds="$(scripts/redis-cluster.sh start 3 2>>"$work/cluster.err")" && break
  seeds=""
done
[ -n "$seeds" ] || { echo "the Redis Cluster did not start:" >&2; cat "$work/cluster.err" >&2; exit 1; }
run cluster --redis-cluster "$seeds"
kill "${pids[-1]}"
scripts/redis-cluster.sh stop
cluster_up=""

python3 - "$work/runs" <<'PY'
import json, sys
runs = [json.loads(line) for line in open(sys.argv[1])]
reads = next(r for r in runs if r["backend"] == "sqlite" and r["mix"] == "reads")
static = next(r for r in runs if r["backend"] == "nginx")
print(json.dumps({"event": "board-bench-ratio", "sqlite_reads_per_s": reads["reads_per_s"],
                  "sqlite_reads_p99_ms": reads["p99_ms"], "nginx_per_s": static["reads_per_s"],
                  "nginx_p99_ms": static["p99_ms"],
                  "ratio": round(reads["reads_per_s"] / static["reads_per_s"], 3)}, separators=(",", ":")))
PY
