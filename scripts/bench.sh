#!/usr/bin/env bash
# Benches one autopilot round per row on the Release build, each from a throwaway save, and prints
# the busiest second beside the round's mean: seeds 1 to 3 on a fresh save (the first round) and
# after one finished round, then seed 1 in every aisle. The busiest second is the second of play
# with the worst 99th-percentile update-plus-draw time, each frame at its least cost of five runs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The machine's load, printed beside the figures: a shared machine moves them.
say_load() { echo "load average (1, 5, 15 min) $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }
say_load before
row() {  # label seed fresh|played [aisle]
  local dir="$work/$1"
  mkdir -p "$dir"
  [ "$3" = played ] && printf '[progress]\nrounds = 1\nstars_ever = 200\n' >"$dir/save.cfg"
  local args=(--headless --bench --autopilot --seed "$2" --rounds 1 --data-dir "$dir")
  [ -n "${4:-}" ] && args+=(--aisle "$4")
  local t0=$SECONDS line
  line="$(build/release/skrumble "${args[@]}" | tail -n 1)"
  echo "$line" | python3 -c '
import json, sys
label, secs = sys.argv[1], sys.argv[2]
j = json.loads(sys.stdin.read())
b = j["busiest_second"]
mean, p99, at = b["round_mean_us"], b["update_draw_p99_us"], b["elapsed"]
a = b.get("allocs_per_frame", {"mean": float("nan"), "max": -1})
am, ax = a["mean"], a["max"]
one = b["this_run"]
alone = one["update_draw_p99_us"] / one["round_mean_us"]
print(f"{label:<16} {secs:>4}s  busiest {at:>4}s  p99 {p99:7.0f} us  mean {mean:5.0f} us  x{p99 / mean:4.1f}  "
      f"allocs {am:.2f}/{ax}  (one run x{alone:4.1f})")
' "$1" "$((SECONDS - t0))"
}
for s in 1 2 3; do row "seed $s first" "$s" fresh; done
for s in 1 2 3; do row "seed $s" "$s" played; done
for a in zindle frozen produce checkout; do row "aisle $a" 1 played "$a"; done
say_load after
