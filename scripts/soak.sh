#!/usr/bin/env bash
# Plays N autopilot rounds (default 12) over every aisle and mode, one round per run, from a save with every
# aisle open and one round finished. The runs use the sanitizer build, and the save is checked after each
# round: it parses, holds every section, counts one more round and leaves no temporary file. Alongside, a
# Release build plays N rounds in one process and prints its resident memory after each hundred (and at
# the end), so a leak shows as growth. SOAK_FPS (default 60) sets the frame rate of both.
set -euo pipefail
cd "$(dirname "$0")/.."
N="${1:-12}"
FPS="${SOAK_FPS:-60}"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug --target skrumble >/dev/null
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble >/dev/null
work="$(mktemp -d)"
trap 'kill "${rel_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
seed_save() { mkdir -p "$1"; printf '[progress]\nrounds = 1\nstars_ever = 200\n' >"$1/save.cfg"; }

# The Release run, in the background: one process, its memory read as each hundredth round line appears.
seed_save "$work/release"
(
  count=0
  build/release/skrumble --headless --autopilot --rounds "$N" --aisle checkout --fps "$FPS" --seed 7 \
    --data-dir "$work/release" 2>"$work/release.err" | while read -r line; do
    case "$line" in *'"event":"round"'*) ;; *) continue ;; esac
    count=$((count + 1))
    if [ $((count % 100)) -eq 0 ] || [ "$count" -eq "$N" ]; then
      pid="$(pgrep -n -f "data-dir $work/release" || true)"
      rss="$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo '?')"
      echo "soak: release round $count resident ${rss} kB"
    fi
  done
) &
rel_pid=$!

aisles=(zindle frozen produce checkout)
modes=(free daily party)
seed_save "$work/asan"
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
rounds_now() { python3 -c 'import sys,tomllib; print(tomllib.load(open(sys.argv[1],"rb"))["progress"]["rounds"])' "$1"; }
for ((i = 0; i < N; ++i)); do
  aisle="${aisles[$((i % 4))]}"
  mode="${modes[$(((i / 4) % 3))]}"
  before="$(rounds_now "$work/asan/save.cfg")"
  if ! build/debug/skrumble --headless --autopilot --rounds 1 --aisle "$aisle" --mode "$mode" --fps "$FPS" \
      --seed "$((i + 1))" --data-dir "$work/asan" >"$work/out" 2>"$work/err"; then
    cat "$work/err" >&2; echo "soak: round $((i + 1)) ($aisle, $mode) failed" >&2; exit 1
  fi
  if grep -qE 'runtime error|Sanitizer|LeakSanitizer' "$work/err"; then
    cat "$work/err" >&2; echo "soak: sanitizer report in round $((i + 1)) ($aisle, $mode)" >&2; exit 1
  fi
  grep -q '"event":"round"' "$work/out" || { echo "soak: round $((i + 1)) printed no round line" >&2; exit 1; }
  python3 - "$work/asan" "$before" <<'PY' || { echo "soak: bad save after round $((i + 1)) ($aisle, $mode)" >&2; exit 1; }
import os, sys, tomllib
d, before = sys.argv[1], int(sys.argv[2])
save = tomllib.load(open(os.path.join(d, "save.cfg"), "rb"))
missing = {"progress", "badges", "daily", "settings", "online", "meta", "shop"} - save.keys()
assert not missing, f"sections missing: {missing}"
assert save["progress"]["rounds"] == before + 1, f"rounds {before} -> {save['progress']['rounds']}"
assert save["progress"]["stars_ever"] >= 200
assert not os.path.exists(os.path.join(d, "save.cfg.tmp")), "save.cfg.tmp left behind"
tomllib.load(open(os.path.join(d, "save.cfg.bak"), "rb"))
PY
  echo "soak: round $((i + 1)) $aisle $mode ok"
done
wait "$rel_pid"
if grep -qE 'runtime error|Sanitizer' "$work/release.err"; then cat "$work/release.err" >&2; exit 1; fi
echo "soak: $N rounds clean"
