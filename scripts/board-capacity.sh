#!/usr/bin/env bash
# What one day's board costs in Redis, measured: for each size (players on the board; default 10000
# 100000 1000000) a throwaway redis-server is loaded the way skrumble-board writes (the board's sorted set
# and names, each player's list of boards, the kept replays beside the board) and its used_memory read
# after each part. Replays are loaded for at most REPLAYS (20000) players of REPLAY_BYTES (3955, a 150 s
# daily) each and their cost per player is given beside; for more players it is that figure times the
# players. Prints one JSON line per size. Knobs: REPLAYS, REPLAY_BYTES.
#   bash scripts/board-capacity.sh [SIZE...]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v redis-server >/dev/null || { echo "board-capacity: no redis-server (scripts/install-deps.sh)" >&2; exit 1; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
replays="${REPLAYS:-20000}"
replay_bytes="${REPLAY_BYTES:-3955}"
work="$(mktemp -d)"
redis_pid=""
cleanup() {
  [ -z "$redis_pid" ] || kill "$redis_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for n in "${sizes[@]}"; do
  port=""
  for _ in 1 2 3 4 5; do
    try=$((20000 + RANDOM % 12000))
    redis-server --port "$try" --bind 127.0.0.1 --save "" --appendonly no --loglevel warning --dir "$work" >/dev/null &
    redis_pid=$!
    for _ in $(seq 100); do
      if redis-cli -p "$try" ping >/dev/null 2>&1; then port="$try"; break; fi
      kill -0 "$redis_pid" 2>/dev/null || break
      sleep 0.05
    done
    [ -n "$port" ] && break
  done
  [ -n "$port" ] || { echo "board-capacity: redis-server did not start" >&2; exit 1; }
  python3 - "$n" "$port" "$replays" "$replay_bytes" <<'PY'
import json, os, subprocess, sys
n, port, replays, replay_bytes = (int(a) for a in sys.argv[1:5])
board = "daily:2027-01-03"
tag = "skrumble:{board:%s}" % board

def used():
    out = subprocess.run(["redis-cli", "-p", str(port), "info", "memory"], capture_output=True, text=True).stdout
    return next(int(l.split(":")[1]) for l in out.splitlines() if l.startswith("used_memory:"))

def cmd(*args):
    parts = [b"*%d\r\n" % len(args)]
    for a in args:
        a = a if isinstance(a, bytes) else str(a).encode()
        parts.append(b"$%d\r\n%s\r\n" % (len(a), a))
    return b"".join(parts)

def load(gen):
    p = subprocess.Popen(["redis-cli", "-p", str(port), "--pipe"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    batch = []
    for c in gen:
        batch.append(c)
        if len(batch) >= 10000:
            p.stdin.write(b"".join(batch))
            batch = []
    p.stdin.write(b"".join(batch))
    p.stdin.close()
    p.wait()

player = lambda i: "%016x" % (0x5000000000000000 + i)
base = used()
# The board: a packed score per player and the made-up name, as the post's step writes them.
load(cmd("ZADD", tag + ":rank", (1 + i % 60000) * 536870912 + i % 536870912, player(i)) for i in range(n))
load(cmd("HSET", tag + ":names", player(i), "Sparkly Dumpling %d" % (1 + i % 99)) for i in range(n))
load([cmd("INCRBY", tag + ":changes", n)])
board_bytes = used() - base
# Each player's list of boards, under the player's own tag (what a deletion reads).
before = used()
load(cmd("SADD", "skrumble:{player:%s}:boards" % player(i), board) for i in range(n))
lists_bytes = used() - before
# The kept replays of the players' best: the run, its score and its digest both ways.
k = min(n, replays)
before = used()
blob = os.urandom(replay_bytes)
def replay_cmds():
    for i in range(k):
        d = "%064x" % i
        yield cmd("HSET", tag + ":replays", player(i), blob)
        yield cmd("HSET", tag + ":replay_scores", player(i), 1 + i % 60000)
        yield cmd("HSET", tag + ":replay_digests", d, player(i))
        yield cmd("HSET", tag + ":replay_digest_of", player(i), d)
load(replay_cmds())
replay_per_player = (used() - before) / k
print(json.dumps({"event": "board-capacity", "players": n, "board_mb": round(board_bytes / 2**20, 1),
                  "board_bytes_per_player": round(board_bytes / n), "lists_mb": round(lists_bytes / 2**20, 1),
                  "replay_bytes": replay_bytes, "replays_loaded": k,
                  "replay_bytes_per_player": round(replay_per_player),
                  "replays_mb": round(replay_per_player * n / 2**20, 1),
                  "total_mb": round((board_bytes + lists_bytes + replay_per_player * n) / 2**20, 1)},
                 separators=(",", ":")))
PY
  kill "$redis_pid"
  wait "$redis_pid" 2>/dev/null || true
  redis_pid=""
done
