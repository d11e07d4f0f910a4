#!/usr/bin/env bash
# The game's first frame and its first drawn title beside a bare SDL window's first frame, measured
# side by side: builds the Release game and scripts/bare_window.cpp, then launches the two by turns
# (N pairs, default 9), each from a fresh data directory, and prints every pair, the medians with
# their ratios to the bare window, and the machine's load before and after. Both count from the same
# moment, the launcher's clock just before exec (SKRUMBLE_LAUNCH_US), so the loader counts too.
# With no display, it uses Xvfb when installed, else SDL's offscreen driver; it says which.
#   scripts/first-frame.sh [N]
#   GAME=path/to/skrumble scripts/first-frame.sh [N]    another build of the game, say an older one
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-9}"
case "$pairs" in '' | *[!0-9]* | 0) echo "first-frame: N is a whole number of at least 1" >&2; exit 2 ;; esac
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
game="${GAME:-build/release/skrumble}"
[ -n "${GAME:-}" ] || cmake --build build/release --target skrumble >/dev/null
bare=build/release/bare_window
if [ ! -x "$bare" ] || [ scripts/bare_window.cpp -nt "$bare" ]; then
  # shellcheck disable=SC2046  # pkg-config's flags are meant to split
  c++ -O2 -o "$bare" scripts/bare_window.cpp $(pkg-config --cflags --libs sdl2)
fi
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

video="display ${DISPLAY:-${WAYLAND_DISPLAY:-}}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if command -v Xvfb >/dev/null 2>&1; then
    # One server for every run, so neither program pays for starting it.
    for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    video="Xvfb $DISPLAY"
  else
    export SDL_VIDEODRIVER=offscreen
    video="SDL offscreen driver (no Xvfb installed)"
  fi
fi
# The game opens its sound device after the first frame; a dummy one keeps a machine's sound server
# (or the lack of one) out of the title's figures.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Prints the bare window's first_frame_us and keeps its line.
run_bare() {
  SKRUMBLE_LAUNCH_US="${EPOCHREALTIME/./}" "$bare" >"$work/bare.json"
  python3 -c 'import json,sys; print(round(json.load(open(sys.argv[1]))["first_frame_us"]))' "$work/bare.json"
}
# Prints the game's bench line; the window is closed (SIGTERM, which SDL turns into a quit) once
# its first frame is long past.
run_game() {
  local dir="$work/game$1"
  mkdir -p "$dir"
  SKRUMBLE_LAUNCH_US="${EPOCHREALTIME/./}" "$game" --bench --data-dir "$dir" >"$dir/out" 2>"$dir/err" &
  local pid=$!
  sleep 1
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || { echo "first-frame: the game failed:" >&2; cat "$dir/err" >&2; exit 1; }
  grep '"event":"bench"' "$dir/out"
}

# The machine's load, printed beside the figures: a shared machine moves them.
say_load() { echo "load average (1, 5, 15 min) $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }

echo "video: $video"
say_load before
bares=() games=() titles=()
for i in $(seq "$pairs"); do
  # Turn about, so neither program always follows the other.
  if [ $((i % 2)) -eq 1 ]; then
    b="$(run_bare)"
    line="$(run_game "$i")"
  else
    line="$(run_game "$i")"
    b="$(run_bare)"
  fi
  g="$(echo "$line" | python3 -c 'import json,sys; print(round(json.load(sys.stdin)["first_frame_us"]))')"
  t="$(echo "$line" | python3 -c 'import json,sys; print(round(json.load(sys.stdin)["title_frame_us"]))')"
  bares+=("$b") games+=("$g") titles+=("$t")
  echo "pair $i: $(cat "$work/bare.json") skrumble $line"
done
python3 - "${bares[*]}" "${games[*]}" "${titles[*]}" <<'EOF'
import json, statistics, sys
bare = [int(v) for v in sys.argv[1].split()]
game = [int(v) for v in sys.argv[2].split()]
title = [int(v) for v in sys.argv[3].split()]
b, g, t = statistics.median(bare), statistics.median(game), statistics.median(title)
# The median of each pair's ratio follows a shared machine's load as it drifts; the least of each
# side is the run that waited least.
pair = statistics.median(x / y for x, y in zip(game, bare))
title_pair = statistics.median(x / y for x, y in zip(title, bare))
print(json.dumps({"event": "first_frame", "pairs": len(bare), "bare_window_first_frame_us": round(b),
                  "first_frame_us": round(g), "ratio": round(g / b, 3), "pair_ratio": round(pair, 3),
                  "title_frame_us": round(t), "title_ratio": round(t / b, 3), "title_pair_ratio": round(title_pair, 3),
                  "least": {"bare_window_first_frame_us": min(bare), "first_frame_us": min(game),
                            "ratio": round(min(game) / min(bare), 3), "title_frame_us": min(title),
                            "title_ratio": round(min(title) / min(bare), 3)}}))
EOF
say_load after
