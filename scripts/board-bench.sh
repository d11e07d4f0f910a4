#!/usr/bin/env bash
# Load benchmark of the leaderboard service: builds it optimised, starts it on loopback with each backend
# (a fresh SQLite file, then a throwaway redis-server, then a throwaway Redis Cluster of three masters
# with a replica each, made by scripts/redis-cluster.sh) with its rate limits off, and drives it with wrk.
# On every backend the mix of nine board reads to one score post runs twice: with the kept board rows of
# old (--kept-replies store: any change drops them all; Redis keeps none) and then per board, checked
# against each board's change counter. Then SQLite board reads alone and nginx serving the same reply as
# a static file take turns, BENCH_ROUNDS times at each of BENCH_TAIL_CONNECTIONS, so each of the
# service's p99s has nginx's from the same minute beside it. Prints one JSON line per run, a line per
# backend with the mix before and after, and a line per round with both p99s and their ratio (and the
# bound under which the service's own histogram puts 99 % of that round's reads).
# Knobs: BENCH_SECONDS (10, the mixes), BENCH_TAIL_SECONDS (5), BENCH_ROUNDS (3), BENCH_CONNECTIONS (16,
# the mixes), BENCH_TAIL_CONNECTIONS ("16 64"), BENCH_THREADS (wrk threads, 2), BOARD_THREADS (4).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble-board >/dev/null

seconds="${BENCH_SECONDS:-10}"
tail_seconds="${BENCH_TAIL_SECONDS:-5}"
rounds="${BENCH_ROUNDS:-3}"
conns="${BENCH_CONNECTIONS:-16}"
tail_conns="${BENCH_TAIL_CONNECTIONS:-16 64}"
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

# Starts the service with the given store switches and sets $port and $board_pid.
start_board() {
  local out="$work/board-$1.out"
  build/release/skrumble-board --listen 127.0.0.1:0 --threads "$board_threads" \
    --rate-limit-reads 0 --rate-limit-writes 0 --trust-scores "${@:2}" >"$out" 2>"$work/board-$1.err" &
  board_pid=$!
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

stop_board() {
  kill "$board_pid"
  wait "$board_pid" 2>/dev/null || true
}

# One wrk run: backend name, mix, port, kept-replies mode, connections, seconds. Its JSON line goes to
# stdout and $work/runs.
drive() {
  BOARD_BACKEND="$1" BOARD_MIX="$2" BOARD_KEPT="$4" BOARD_CONNECTIONS="$5" \
    wrk -t"$wrk_threads" -c"$5" -d"${6:-$seconds}s" -s scripts/board-bench.lua "http://127.0.0.1:$3" |
    grep '^{"event":"board-bench"' | tee -a "$work/runs"
}

# The 9 : 1 mix with the kept rows of old, then per board, on a fresh store each ($1 names the backend,
# $2 makes a fresh store's switches from a name).
mixes() {
  for kept in store board; do
    start_board "$1-$kept" $($2 "$kept") --kept-replies "$kept"
    drive "$1" 9:1 "$port" "$kept" "$conns"
    [ "$kept" = board ] && [ "$1" = sqlite ] && return 0  # kept running for the reads alone
    stop_board
  done
}

sqlite_store() { echo "--db $work/board-$1.db"; }
mixes sqlite sqlite_store

# nginx with as many workers as the service has threads, serving the board reply the reads got.
mkdir -p "$work/www"
curl -fsS "http://127.0.0.1:$port/api/scores?game=aisle-zindle-skrumble&board=daily:$BOARD_DATE&player=0000000000000001&limit=10" \
  >"$work/www/board.json"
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
nginx_pid="${pids[-1]}"
# Turn about, so the service and nginx meet the same machine (it is shared) within seconds of each other.
# The service's own histogram of each round's reads (request read to reply made) says how much of the
# tail is spent in its handlers, and how much between the socket and them.
round=0
for c in $tail_conns; do
  for _ in $(seq "$rounds"); do
    curl -fsS "http://127.0.0.1:$port/metrics" >"$work/metrics-$round-before"
    drive sqlite reads "$port" board "$c" "$tail_seconds"
    curl -fsS "http://127.0.0.1:$port/metrics" >"$work/metrics-$round-after"
    drive nginx static "$nginx_port" - "$c" "$tail_seconds"
    round=$((round + 1))
  done
done
kill "$nginx_pid"
stop_board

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
redis_pid="${pids[-1]}"
redis_store() { redis-cli -p "$redis_port" flushall >/dev/null; echo "--redis 127.0.0.1:$redis_port"; }
mixes redis redis_store
kill "$redis_pid"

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
cluster_store() { echo "--redis-cluster $seeds"; }
mixes cluster cluster_store
scripts/redis-cluster.sh stop
cluster_up=""

python3 - "$work/runs" "$work" <<'PY'
import json, re, sys
runs = [json.loads(line) for line in open(sys.argv[1])]

def buckets(path):
    out = {}
    for l in open(path):
        m = re.match(r'skrumble_read_seconds_bucket\{le="([^"]+)"\} (\d+)', l)
        if m:
            out[m.group(1)] = int(m.group(2))
    return out

def handler_p99_ms(i):
    """The bucket bound under which 99 % of the round's reads were made, in ms."""
    a, b = buckets("%s/metrics-%d-before" % (sys.argv[2], i)), buckets("%s/metrics-%d-after" % (sys.argv[2], i))
    total = b["+Inf"] - a["+Inf"]
    for le in a:
        if total and (b[le] - a[le]) >= 0.99 * total:
            return None if le == "+Inf" else float(le) * 1000
    return None
line = lambda d: print(json.dumps(d, separators=(",", ":")))
for backend in ("sqlite", "redis", "cluster"):
    mix = {r["kept"]: r for r in runs if r["backend"] == backend and r["mix"] == "9:1"}
    if "store" in mix and "board" in mix:
        b, a = mix["store"], mix["board"]
        line({"event": "board-bench-kept", "backend": backend, "before_reads_per_s": b["reads_per_s"],
              "after_reads_per_s": a["reads_per_s"], "before_p99_ms": b["p99_ms"], "after_p99_ms": a["p99_ms"],
              "reads_ratio": round(a["reads_per_s"] / max(1, b["reads_per_s"]), 3)})
reads = [r for r in runs if r["mix"] == "reads"]
static = [r for r in runs if r["mix"] == "static"]
for i, (s, n) in enumerate(zip(reads, static)):
    line({"event": "board-bench-tail", "connections": s["connections"], "round": i, "board_p99_ms": s["p99_ms"],
          "nginx_p99_ms": n["p99_ms"], "p99_ratio": round(s["p99_ms"] / max(n["p99_ms"], 1e-6), 2),
          "handler_p99_under_ms": handler_p99_ms(i),
          "board_reads_per_s": s["reads_per_s"], "nginx_per_s": n["reads_per_s"],
          "throughput_ratio": round(s["reads_per_s"] / max(1, n["reads_per_s"]), 3)})
PY
