#!/usr/bin/env bash
# Plays autopilot rounds in the three later aisles from a save that has every aisle open,
# and counts, for each aisle-specific goal, the rounds that offered it and the rounds that
# finished it. Usage: scripts/aisle_goal_sweep.sh [BIN] [SEEDS]
set -euo pipefail
BIN=${1:-build/release/skrumble}
SEEDS=${2:-30}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

one() {  # aisle seed
    local dir="$OUT/$1-$2"
    mkdir -p "$dir"
    printf '[progress]\nrounds = 1\nstars_ever = 200\ngoals = ["peekaboo"]\n' >"$dir/save.cfg"
    "$BIN" --headless --autopilot --seed "$2" --aisle "$1" --rounds 1 --data-dir "$dir" \
        | grep '"event":"round"' >"$OUT/$1-$2.json" || true
}
export -f one
export BIN OUT

for a in frozen produce checkout; do
    for s in $(seq 1 "$SEEDS"); do echo "$a $s"; done
done | xargs -P4 -n2 bash -c 'one "$0" "$1"'

python3 - "$OUT" <<'PY'
import json, glob, os, sys
want = {"frozen": ["coldstore", "zamboni"], "produce": ["spa", "melonboss"],
        "checkout": ["pricecheck", "bagging", "express"]}
ok = True
for aisle, ids in want.items():
    files = glob.glob(os.path.join(sys.argv[1], aisle + "-*.json"))
    offered = {i: 0 for i in ids}; done = {i: 0 for i in ids}
    busted = 0; rounds = 0
    for f in files:
        for line in open(f):
            r = json.loads(line); rounds += 1
            busted += r["outcome"] == "busted"
            for g in r["goals"]:
                if g["id"] in offered:
                    offered[g["id"]] += 1; done[g["id"]] += g["done"]
    print(f"{aisle}: {rounds} rounds, {busted} busted")
    for i in ids:
        print(f"  {i:11s} offered {offered[i]:2d}  done {done[i]:2d}")
        ok = ok and offered[i] > 0 and done[i] > 0
print("PASS" if ok else "FAIL")
PY
