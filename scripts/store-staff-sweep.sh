#!/usr/bin/env bash
# Plays seeds 1..N (default 20) of one autopilot round each from a save with three
# rounds played, so Dad may come, and counts restocks, cleaned items, Dad's
# rounds and states and whether the mop-bot moved.
# Usage: scripts/store-staff-sweep.sh [BUILD_DIR] [N]
set -euo pipefail
bin="${1:-build/release}/skrumble"
n="${2:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_seed() {
    local s="$1" dir="$work/seed-$1"
    mkdir -p "$dir/data"
    printf '[progress]\nrounds = 3\n' > "$dir/data/save.cfg"
    "$bin" --headless --autopilot --trace --seed "$s" --rounds 1 --data-dir "$dir/data" > "$dir/out.jsonl"
}
export -f run_seed
export bin work
seq 1 "$n" | xargs -P4 -I{} bash -c 'run_seed {}'

python3 - "$work" "$n" <<'PY'
import json, sys
work, n = sys.argv[1], int(sys.argv[2])
both = dad_rounds = mop_moved = 0
states = set()
for s in range(1, n + 1):
    mops, dad, stats = set(), set(), {}
    for line in open(f"{work}/seed-{s}/out.jsonl"):
        j = json.loads(line)
        if j["event"] == "trace":
            mops.add(tuple(j["mop"]))
            if "dad" in j:
                dad.add(j["dad"])
        elif j["event"] == "round":
            stats = j["stats"]
    ok = stats.get("restocks", 0) > 0 and stats.get("cleaned", 0) > 0
    both += ok
    dad_rounds += bool(dad)
    mop_moved += len(mops) > 1
    states |= dad
    print(f"seed {s:2}: restocks {stats.get('restocks', 0):2} cleaned {stats.get('cleaned', 0):3} "
          f"dad {','.join(sorted(dad)) or '-'} mop positions {len(mops)}")
print(json.dumps({"rounds": n, "restocks_and_cleaned": both, "dad_rounds": dad_rounds,
                  "dad_states": sorted(states), "mop_moved": mop_moved}))
PY
