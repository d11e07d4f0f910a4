#!/usr/bin/env bash
# Checks the game against the three-flash rule of photosensitive epilepsy guidelines: renders every
# frame of an autopilot round per seed (title, aisle select, intro card, play with its topples, Code
# Browns, boost cards and end stamp, then the results), measures general and saturated-red flashes in
# 16-pixel blocks, and prints each seed's worst second: the flashes made by a tenth of the screen or more
# changing at once, and the largest share that changed at once. A walk through every menu, a round's
# pause and back, measured the same way, comes with every run. Fails when any second breaks the rule.
#   scripts/flash-check.sh            seeds 1 to 3, whole rounds (a few minutes; the seeds run side by side)
#   scripts/flash-check.sh --short    seed 1, the first 25 seconds (CI)
#   scripts/flash-check.sh 7 8        those seeds
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=(1 2 3)
extra=()
if [ "${1:-}" = "--short" ]; then
  seeds=(1)
  extra=(--flash-for 25)
  shift
fi
[ $# -gt 0 ] && seeds=("$@")
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for s in "${seeds[@]}"; do
  mkdir -p "$work/$s"
  # A save that has finished a round: the round is an ordinary one, not the tutorial.
  printf '[progress]\nrounds = 1\nstars_ever = 2\n' >"$work/$s/save.cfg"
  build/release/skrumble --headless --autopilot --seed "$s" --rounds 1 --data-dir "$work/$s" --flash-check \
    "${extra[@]}" >"$work/$s.out" 2>"$work/$s.err" &
done
mkdir -p "$work/tour"
printf '[progress]\nrounds = 1\nstars_ever = 2\n' >"$work/tour/save.cfg"
build/release/skrumble --headless --seed 1 --data-dir "$work/tour" --flash-tour >"$work/tour.out" 2>"$work/tour.err" &
failed=0
wait
for s in "${seeds[@]}" tour; do
  if ! python3 - "$s" "$work/$s.out" <<'PY'
import json, sys
seed, path = sys.argv[1], sys.argv[2]
flash, rnd = None, None
for line in open(path):
    try:
        j = json.loads(line)
    except ValueError:
        continue
    if j.get("event") == "flash": flash = j
    if j.get("event") == "round": rnd = j
if flash is None:
    print(f"{seed}: no flash report"); sys.exit(1)
w, r = flash["worst"], flash["worst_red"]
verdict = "pass" if flash["pass"] else "FAIL"
name = "menus" if seed == "tour" else f"seed {seed}"
print(f"{name}: {verdict}  {flash['frames']} frames  worst second ending {w['at']:.2f} s ({w['screen']}): "
      f"{w['flashes']} flashes (limit {flash['limit']}, each over {flash['area_limit']:.0%} of the screen at once), "
      f"largest change at once {w['area']:.1%} of the screen; red: {r['flashes']} flashes, {r['area']:.1%}")
if rnd and seed != "tour":
    st = rnd.get("stats", {})
    print(f"         round: {rnd['outcome']} at {rnd['elapsed']:.0f} s, topples {st.get('topples', 0)}, "
          f"browns {st.get('browns', 0)}, screams {st.get('screams', 0)}, boosts {len(rnd.get('boosts', []))}")
sys.exit(0 if flash["pass"] else 1)
PY
  then
    failed=1
    sed 's/^/    /' "$work/$s.err" | tail -5
  fi
done
exit $failed
