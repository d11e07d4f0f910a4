#!/usr/bin/env bash
# Plays parties end to end on a Release build: three players per party for ten seeds, each
# on a data directory that has finished one round and has a perk equipped.
# Usage: scripts/check_party.sh [build dir]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN=$BUILD/skrumble
JOBS=${JOBS:-8}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target skrumble >/dev/null
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export BIN WORK

# A data directory that has finished one round (the party is refused before that), then the
# perk "lungs" owned and equipped, as the shop would leave it.
"$BIN" --headless --autopilot --seed 1 --data-dir "$WORK/seasoned" >/dev/null
python3 - "$WORK/seasoned/save.cfg" <<'PY'
import re, sys
p = sys.argv[1]
s = open(p).read()
s = re.sub(r'^perk = .*$', 'perk = "lungs"', s, flags=re.M)
s = re.sub(r'^owned = \[(.*)\]$', lambda m: 'owned = [' + (m.group(1) + ', ' if m.group(1).strip() else '') + '"lungs"]', s, flags=re.M)
open(p, 'w').write(s)
PY
grep -q 'perk = "lungs"' "$WORK/seasoned/save.cfg" && grep -q '"lungs"' "$WORK/seasoned/save.cfg"

seq 1 10 | xargs -P "$JOBS" -I{} bash -c '
  cp -r "$WORK/seasoned" "$WORK/p{}"
  "$BIN" --headless --autopilot --mode party --players 3 --seed {} --rounds 3 --data-dir "$WORK/p{}" > "$WORK/out{}"
  grep "^perk = " "$WORK/p{}/save.cfg" > "$WORK/perk{}"
'

python3 - "$WORK" <<'PY'
import json, os, sys
work = sys.argv[1]
fails = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok: fails.append(what)
setups = []
good_rounds = good_party = good_perk = ties = 0
for s in range(1, 11):
    lines = [json.loads(l) for l in open(os.path.join(work, f"out{s}"))]
    rounds = [l for l in lines if l["event"] == "round"]
    parties = [l for l in lines if l["event"] == "party"]
    ok = (len(rounds) == 3 and [r["party"]["player"] for r in rounds] == [1, 2, 3]
          and all(r["party"]["players"] == 3 for r in rounds) and len({r["setup"] for r in rounds}) == 1)
    good_rounds += ok
    if rounds: setups.append(rounds[0]["setup"])
    if len(parties) == 1:
        p = parties[0]
        totals = [r["total"] for r in rounds]
        ranked = sorted(range(3), key=lambda i: -totals[i])
        top_tie = totals[ranked[0]] == totals[ranked[1]]
        ties += top_tie
        ok = (p["scores"] == totals and [totals[i - 1] for i in p["ranking"]] == sorted(totals, reverse=True)
              and p["tied"] == top_tie and (p["winner"] is None) == top_tie
              and (top_tie or p["winner"] == p["ranking"][0]) and p["setup"] == rounds[0]["setup"])
        good_party += ok
        print(f"     seed {s}: totals {totals} ranking {p['ranking']} winner {p['winner']} tied {p['tied']} setup {p['setup']}")
    good_perk += open(os.path.join(work, f"perk{s}")).read().strip() == 'perk = "lungs"'
check(good_rounds == 10, f"three round lines, players 1 to 3, one setup each party: {good_rounds}/10")
check(len(set(setups)) == 10, f"setups differ from seed to seed: {len(set(setups))} distinct of 10")
check(good_party == 10, f"a party line ranks the players by their totals: {good_party}/10 ({ties} ties at the top)")
check(good_perk == 10, f"the perk equipped before the party is equipped after it: {good_perk}/10")
sys.exit(1 if fails else 0)
PY
