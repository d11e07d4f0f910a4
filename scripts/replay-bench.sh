#!/usr/bin/env bash
# What checking replays costs the leaderboard service: builds it and the game optimised, records a
# whole 150 s daily at 60 frames a second with the autopilot, then against a service that checks
# every post (rate limits off):
#   1. posts that replay one at a time and reads the service's CPU time: replays checked per second
#      of one core, and each post's wall time;
#   2. drives board reads with wrk, first alone, then while posts carrying the replay arrive at
#      10 a second, then beside the same posts to a service started with --trust-scores, and prints
#      the three p99s (the last tells what of the difference is the checks and what the writes).
# Knobs: BENCH_SECONDS (10), BENCH_CONNECTIONS (16), BENCH_THREADS (wrk threads, 2), BOARD_THREADS (4),
# BENCH_CHECKS (posts in part 1, 40).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble skrumble-board >/dev/null

seconds="${BENCH_SECONDS:-10}"
conns="${BENCH_CONNECTIONS:-16}"
wrk_threads="${BENCH_THREADS:-2}"
board_threads="${BOARD_THREADS:-4}"
checks="${BENCH_CHECKS:-40}"
work="$(mktemp -d)"
board_pid=""
trap '[ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null; rm -rf "$work"' EXIT
export BOARD_DATE="$(date -u +%F)"
# The machine's load, printed beside the figures: a shared machine moves them.
say_load() { echo "load average (1, 5, 15 min) $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }
say_load before

# A daily that runs its whole 150 s: the autopilot is caught now and then, so try a few seeds.
game=build/release/skrumble
"$game" --headless --autopilot --rounds 1 --seed 1 --fps 60 --data-dir "$work/data" >/dev/null 2>&1
found=""
for seed in $(seq 2 30); do
  rm -rf "$work/try" && cp -r "$work/data" "$work/try"
  line="$("$game" --headless --autopilot --rounds 1 --seed "$seed" --fps 60 --mode daily --date "$BOARD_DATE" \
    --data-dir "$work/try" --record "$work/daily.skr" 2>/dev/null | grep '"event":"round"' | tail -n 1)"
  if python3 -c "import json,sys; r=json.loads(sys.argv[1]); sys.exit(0 if r['elapsed'] >= 150 else 1)" "$line"; then
    found="$line"
    break
  fi
done
[ -n "$found" ] || { echo "no autopilot daily ran its whole 150 s" >&2; exit 1; }

# Starts a service on a fresh board file with the given switches; sets $port and $board_pid.
start_board() {
  [ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null && wait "$board_pid" 2>/dev/null
  rm -f "$work/board.db"* "$work/board.out"
  build/release/skrumble-board --listen 127.0.0.1:0 --threads "$board_threads" --db "$work/board.db" \
    --rate-limit-reads 0 --rate-limit-writes 0 "$@" >"$work/board.out" 2>"$work/board.err" &
  board_pid=$!
  port=""
  for _ in $(seq 100); do
    port="$(grep -o '"port":[0-9]*' "$work/board.out" 2>/dev/null | cut -d: -f2 || true)"
    [ -n "$port" ] && return 0
    sleep 0.05
  done
  echo "skrumble-board did not start:" >&2
  cat "$work/board.err" >&2
  exit 1
}
start_board

# Posts of the recorded round: one at a time (part 1), or at a steady rate for a while (part 2).
cat >"$work/post.py" <<'PY'
import base64, http.client, json, os, sys, time
port, replay_file, line, mode, amount = int(sys.argv[1]), sys.argv[2], json.loads(sys.argv[3]), sys.argv[4], float(sys.argv[5])
pid = int(sys.argv[6])
replay = base64.b64encode(open(replay_file, "rb").read()).decode()
date = os.environ["BOARD_DATE"]

def cpu_seconds():
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

def post(i):
    # One player throughout: anyone else posting the same run is refused as a copy.
    body = json.dumps({"game": "aisle-zindle-skrumble", "board": "daily:" + date, "player": "%016x" % 0xbe00,
                       "name_code": "3-4-5", "score": line["total"], "replay": replay})
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    t = time.monotonic()
    c.request("POST", "/api/scores", body, {"Content-Type": "application/json", "Connection": "close"})
    status = c.getresponse().status
    c.close()
    return status, time.monotonic() - t

statuses, walls = {}, []
cpu0, t0 = cpu_seconds(), time.monotonic()
if mode == "serial":
    for i in range(int(amount)):
        s, w = post(i)
        statuses[s] = statuses.get(s, 0) + 1
        walls.append(w)
else:
    # Each post on a thread of its own, started on the tenth of a second whatever the others do.
    import threading
    lock, threads, start = threading.Lock(), [], time.monotonic()
    def one(i):
        s, w = post(i)
        with lock:
            statuses[s] = statuses.get(s, 0) + 1
            walls.append(w)
    i = 0
    while time.monotonic() - start < amount:
        threads.append(threading.Thread(target=one, args=(i,)))
        threads[-1].start()
        i += 1
        time.sleep(max(0.0, start + i / 10.0 - time.monotonic()))
    for t in threads:
        t.join()
cpu, wall = cpu_seconds() - cpu0, time.monotonic() - t0
walls.sort()
print(json.dumps({"posts": len(walls), "statuses": statuses, "service_cpu_s": round(cpu, 3), "wall_s": round(wall, 2),
                  "checks_per_core_s": round(len(walls) / cpu, 1) if cpu > 0 else None,
                  "post_p50_ms": round(1000 * walls[len(walls) // 2], 1),
                  "post_p99_ms": round(1000 * walls[min(len(walls) - 1, len(walls) * 99 // 100)], 1),
                  "post_max_ms": round(1000 * walls[-1], 1)}, separators=(",", ":")))
PY
line="$found"
elapsed="$(python3 -c "import json,sys; print(round(json.loads(sys.argv[1])['elapsed'], 1))" "$found")"
size="$(stat -c %s "$work/daily.skr")"

serial="$(python3 "$work/post.py" "$port" "$work/daily.skr" "$line" serial "$checks" "$board_pid")"
reads() {
  BOARD_BACKEND=sqlite BOARD_MIX=reads wrk -t"$wrk_threads" -c"$conns" -d"${seconds}s" -s scripts/board-bench.lua \
    "http://127.0.0.1:$port" | grep '^{"event":"board-bench"'
}
# Reads alone, then beside posts at 10 a second; the same beside trusted posts tells what of the
# difference is the checking and what the writes.
beside_posts() {
  python3 "$work/post.py" "$port" "$work/daily.skr" "$line" rate "$seconds" "$board_pid" >"$work/rate$1.json" &
  local poster=$!
  reads
  wait "$poster"
}
alone="$(reads)"
beside="$(beside_posts checked)"
start_board --trust-scores
trusted="$(beside_posts trusted)"
python3 - "$serial" "$alone" "$beside" "$(cat "$work/ratechecked.json")" "$elapsed" "$size" "$trusted" <<'PY'
import json, sys
serial, alone, beside, rate = (json.loads(a) for a in sys.argv[1:5])
trusted = json.loads(sys.argv[7])
print(json.dumps({"event": "replay-bench", "round_s": float(sys.argv[5]), "replay_bytes": int(sys.argv[6]),
                  "checks": serial["posts"], "check_statuses": serial["statuses"],
                  "checks_per_core_s": serial["checks_per_core_s"],
                  "cpu_ms_per_check": round(1000 * serial["service_cpu_s"] / serial["posts"], 1),
                  "post_p50_ms": serial["post_p50_ms"],
                  "reads_alone_per_s": alone["reads_per_s"], "reads_alone_p99_ms": alone["p99_ms"],
                  "reads_with_posts_per_s": beside["reads_per_s"], "reads_with_posts_p99_ms": beside["p99_ms"],
                  "posts_beside": rate["posts"], "posts_beside_statuses": rate["statuses"],
                  "posts_beside_p99_ms": rate["post_p99_ms"],
                  "posts_beside_per_s": round(rate["posts"] / rate["wall_s"], 1),
                  "reads_with_trusted_posts_per_s": trusted["reads_per_s"],
                  "reads_with_trusted_posts_p99_ms": trusted["p99_ms"]}, separators=(",", ":")))
PY
say_load after
