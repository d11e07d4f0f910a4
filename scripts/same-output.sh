#!/usr/bin/env bash
# Everything a refactor must leave byte for byte as it was. Given two builds of the game, each
# writes every named capture (with its tap targets) at seeds 1-3, chains of autopilot rounds in
# every mode with traces, round lines, saves and recordings, store dumps, the synthesized sounds
# and the tap check; then the two sets are compared file by file.
# Usage: bash scripts/same-output.sh OLD_SKRUMBLE NEW_SKRUMBLE   (KEEP=DIR keeps both sets there)
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OLD_SKRUMBLE NEW_SKRUMBLE" >&2; exit 2; }
work="${KEEP:-$(mktemp -d)}"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
jobs="${JOBS:-$(nproc)}"
date="2027-01-02"

# One build's outputs into $2. Paths inside outputs are the same for both builds (relative runs).
outputs() {
  local bin="$1" out="$2"
  mkdir -p "$out/captures" "$out/runs" "$out/stores" "$out/sounds"
  local names
  names="$("$bin" --capture '?' --out /dev/null 2>&1 | sed -n 's/.*known captures: //p' | tr -d ',')"
  [ -n "$names" ] || { echo "FAIL $bin lists no captures" >&2; return 1; }
  for n in $names; do for s in 1 2 3; do echo "$n $s"; done; done |
    (cd "$out/captures" && xargs -P "$jobs" -n 2 sh -c '"$0" --capture "$2" --seed "$3" --date "$1" \
      --out "$2-$3.png" --buttons "$2-$3.json" >"$2-$3.log" 2>&1' "$bin" "$date")
  # Chains: a fresh data directory, then rounds in each mode one after another, as a player goes.
  for seed in 1 2 3; do
    (
      d="$out/runs/$seed"; mkdir -p "$d/data"; cd "$d" || exit 1
      step=0
      for mode in free free daily party trip free; do
        step=$((step + 1))
        "$bin" --headless --autopilot --rounds 2 --seed $((seed * 10 + step)) --fps 30 --mode "$mode" \
          --date "$date" --data-dir data --trace --record "rec$step.skr" >"lines$step.txt" 2>"err$step.txt"
        echo "status $?" >>"lines$step.txt"
        cp data/save.cfg "save$step.cfg" 2>/dev/null
      done
      for r in rec*.skr; do
        [ -s "$r" ] && "$bin" --headless --replay "$r" >"$r.line" 2>&1
      done
      # The data directory's own files (kept dailies, owed posts) beside the saves.
      find data -type f | sort >files.txt
    ) &
  done
  wait
  for aisle in zindle frozen produce checkout; do for mode in free daily party trip; do
    "$bin" --dump-store --seed 7 --aisle "$aisle" --mode "$mode" --date "$date" \
      >"$out/stores/$aisle-$mode.json" 2>&1
  done; done
  "$bin" --dump-sounds "$out/sounds" >/dev/null 2>&1
  "$bin" --tap-check >"$out/tap-check.txt" 2>&1
  echo "status $?" >>"$out/tap-check.txt"
}

outputs "$(realpath "$1")" "$work/old" &
outputs "$(realpath "$2")" "$work/new" &
wait
count=$(find "$work/old" -type f | wc -l)
# Bench and timing figures differ run to run; nothing here prints them.
if diff -r -q "$work/old" "$work/new"; then
  echo "same-output: $count files alike"
else
  echo "FAIL same-output: the files above differ ($work)" >&2
  exit 1
fi
