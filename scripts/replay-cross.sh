#!/usr/bin/env bash
# A round recorded by one build plays back to the same round line on every other: each binary given
# plays a free round and a daily with the autopilot and records both, then every binary plays every
# recording back. Fails on the first line that differs.
# Usage: bash scripts/replay-cross.sh SKRUMBLE_BINARY...   (FPS, default 30, sets the autopilot's frame rate)
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 SKRUMBLE_BINARY SKRUMBLE_BINARY..." >&2; exit 2; }
fps="${FPS:-30}"
date="$(date -u +%F)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
round_line() { grep '"event":"round"' "$1" | tail -n 1; }
# A daily's replay holds nothing of its player's lifetime: their outfit, badges and totals after the
# round are the replay's own, so only the round itself is compared.
round_only() {
  sed -E 's/,"outfit":"[^"]*"//; s/,"badges":\[[^]]*\]//; s/,"(rounds_played|total_chaos|stickers|best|stars_ever)":[0-9.e+-]+//g'
}

recordings=()
i=0
for bin in "$@"; do
  i=$((i + 1))
  d="$work/data$i"
  # The first round in a fresh data directory is the tutorial; the free round and daily come after it.
  "$bin" --headless --autopilot --rounds 1 --seed "$i" --fps "$fps" --data-dir "$d" >/dev/null 2>&1
  "$bin" --headless --autopilot --rounds 1 --seed $((i + 10)) --fps "$fps" --data-dir "$d" \
    --record "$work/free$i.skr" >"$work/free$i.line" 2>/dev/null
  "$bin" --headless --autopilot --rounds 1 --seed $((i + 20)) --fps "$fps" --mode daily --date "$date" \
    --data-dir "$d" --record "$work/daily$i.skr" >"$work/daily$i.line" 2>/dev/null
  for r in free daily; do
    if [ ! -s "$work/$r$i.skr" ] || [ -z "$(round_line "$work/$r$i.line")" ]; then
      echo "FAIL $bin recorded no $r round" >&2
      exit 1
    fi
    recordings+=("$work/$r$i")
  done
done

fail=0
for rec in "${recordings[@]}"; do
  want="$(round_line "$rec.line")"
  case "$rec" in *daily*) want="$(printf '%s\n' "$want" | round_only)" ;; esac
  for bin in "$@"; do
    got="$("$bin" --replay "$rec.skr" --headless 2>"$work/err" | grep '"event":"round"' | tail -n 1)"
    case "$rec" in *daily*) got="$(printf '%s\n' "$got" | round_only)" ;; esac
    if [ "$got" != "$want" ]; then
      echo "FAIL $(basename "$rec") (recorded by build ${rec##*[a-z]} of the list) played back by $bin:" >&2
      echo "  recorded: $want" >&2
      echo "  replayed: ${got:-nothing ($(head -c 300 "$work/err"))}" >&2
      fail=1
    fi
  done
done
[ "$fail" = 0 ] && echo "replays: ${#recordings[@]} recordings by $# builds play back alike on all of them"
exit "$fail"
