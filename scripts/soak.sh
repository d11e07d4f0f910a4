#!/usr/bin/env bash
# Plays N autopilot runs (default 12) over every aisle and mode, one run per process, from a save with every
# aisle open and one round finished: one round each, or a whole trip's worth of legs for the trip. The runs
# use the sanitizer build, and the save is checked after each: it parses, holds every section, counts the
# rounds played and leaves no temporary file. Alongside, a Release build plays N rounds in one process and
# prints its resident memory after each hundred (and at the end), so a leak shows as growth. SOAK_FPS
# (default 60) sets the frame rate of both.
set -euo pipefail
cd "$(dirname "$0")/.."
N="${1:-12}"
FPS="${SOAK_FPS:-60}"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug --target skrumble >/dev/null
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble >/dev/null
work="$(mktemp -d)"
trap 'kill "${game_pid:-}" "${rel_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
seed_save() { mkdir -p "$1"; printf '[progress]\nrounds = 1\nstars_ever = 200\n' >"$1/save.cfg"; }

# The Release run, in the background: one process, its memory read from /proc by its own pid as each
# hundredth round line appears. It plays one round past N so it is still there when round N is read.
seed_save "$work/release"
mkfifo "$work/release.lines"
build/release/skrumble --headless --autopilot --rounds "$((N + 1))" --aisle checkout --fps "$FPS" --seed 7 \
  --data-dir "$work/release" >"$work/release.lines" 2>"$work/release.err" &
game_pid=$!
(
  count=0
  while read -r line; do
    case "$line" in *'"event":"round"'*) ;; *) continue ;; esac
    count=$((count + 1))
    if [ $((count % 100)) -eq 0 ] || [ "$count" -eq "$N" ]; then
      rss="$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status" 2>/dev/null || true)"
      [ -n "$rss" ] || { echo "soak: the release run was gone at round $count" >&2; exit 1; }
      echo "soak: release round $count resident ${rss} kB"
    fi
    [ "$count" -lt "$N" ] || { kill "$game_pid"; exit 0; }
  done <"$work/release.lines"
  echo "soak: the release run stopped after $count of $N rounds" >&2
  exit 1
) &
rel_pid=$!

aisles=(zindle frozen produce checkout)
modes=(free daily party trip)
# A trip slot plays a whole trip's worth of legs, so its finale and summary get saved too.
trip_legs="$(sed -n 's/.*TRIP_LEGS = \([0-9]*\);.*/\1/p' src/content/trip_rules.h)"
seed_save "$work/asan"
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
rounds_now() { python3 -c 'import sys,tomllib; print(tomllib.load(open(sys.argv[1],"rb"))["progress"]["rounds"])' "$1"; }
for ((i = 0; i < N; ++i)); do
  aisle="${aisles[$((i % 4))]}"
  mode="${modes[$(((i / 4) % 4))]}"
  rounds=1
  [ "$mode" != trip ] || rounds="$trip_legs"
  before="$(rounds_now "$work/asan/save.cfg")"
  if ! build/debug/skrumble --headless --autopilot --rounds "$rounds" --aisle "$aisle" --mode "$mode" --fps "$FPS" \
      --seed "$((i + 1))" --data-dir "$work/asan" >"$work/out" 2>"$work/err"; then
    cat "$work/err" >&2; echo "soak: run $((i + 1)) ($aisle, $mode) failed" >&2; exit 1
  fi
  if grep -qE 'runtime error|Sanitizer|LeakSanitizer' "$work/err"; then
    cat "$work/err" >&2; echo "soak: sanitizer report in run $((i + 1)) ($aisle, $mode)" >&2; exit 1
  fi
  [ "$(grep -c '"event":"round"' "$work/out")" -eq "$rounds" ] ||
    { echo "soak: run $((i + 1)) ($aisle, $mode) did not print $rounds round lines" >&2; exit 1; }
  # Any three legs in a row hold the end of a trip, won or lost.
  [ "$mode" != trip ] || grep -q '"event":"trip"' "$work/out" ||
    { echo "soak: run $((i + 1)) played no trip to its end" >&2; exit 1; }
  python3 - "$work/asan" "$((before + rounds))" <<'PY' || { echo "soak: bad save after run $((i + 1)) ($aisle, $mode)" >&2; exit 1; }
import os, sys, tomllib
d, after = sys.argv[1], int(sys.argv[2])
save = tomllib.load(open(os.path.join(d, "save.cfg"), "rb"))
missing = {"progress", "badges", "daily", "settings", "online", "meta", "shop", "access", "controls"} - save.keys()
assert not missing, f"sections missing: {missing}"
assert save["progress"]["rounds"] == after, f"rounds {save['progress']['rounds']}, not {after}"
assert save["progress"]["stars_ever"] >= 200
assert not os.path.exists(os.path.join(d, "save.cfg.tmp")), "save.cfg.tmp left behind"
tomllib.load(open(os.path.join(d, "save.cfg.bak"), "rb"))
PY
  echo "soak: run $((i + 1)) $aisle $mode ok"
done
wait "$rel_pid"
if grep -qE 'runtime error|Sanitizer' "$work/release.err"; then cat "$work/release.err" >&2; exit 1; fi
echo "soak: $N runs clean"
