#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) in build/fuzz and
# runs each for SECONDS (default 10) from its seed corpus in fuzz/corpus/<target>. New inputs the fuzzer
# finds go to build/fuzz/corpus/<target>, never into the repository; a crash leaves its input in
# build/fuzz/crashes. Inputs kept in fuzz/regress/<target> are replayed first.
# The replay seeds are real rounds stored unpacked, as the web build writes them, so every mutation
# reaches the payload: a desktop daily and free round by the autopilot (whole 1/1024 s frames), and
# a touch and a pad daily from the random-hands test (the browser's float frame times).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-10}"
TARGETS=(save_load_fuzz board_request_fuzz leaderboard_reply_fuzz replay_check_fuzz)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSKRUMBLE_FUZZ=ON -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/fuzz --target "${TARGETS[@]}"
mkdir -p build/fuzz/crashes
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for t in "${TARGETS[@]}"; do
  name="${t%_fuzz}"
  seeds="fuzz/corpus/$name"
  work="build/fuzz/corpus/$name"
  mkdir -p "$work"
  if [ -d "fuzz/regress/$name" ]; then
    "build/fuzz/$t" -runs=0 "fuzz/regress/$name"/* 2>"build/fuzz/$t.regress.log" ||
      { tail -n 40 "build/fuzz/$t.regress.log"; echo "fuzz: $t fails a kept input" >&2; exit 1; }
  fi
  echo "fuzz: $t for ${SECONDS_EACH}s"
  # A whole round's replay, unpacked, is some tens of kilobytes.
  max_len=8192
  [ "$t" = replay_check_fuzz ] && max_len=65536
  if ! "build/fuzz/$t" -max_total_time="$SECONDS_EACH" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix=build/fuzz/crashes/"$name"- -print_final_stats=1 "$work" "$seeds" \
      >"build/fuzz/$t.log" 2>&1; then
    tail -n 60 "build/fuzz/$t.log"
    echo "fuzz: $t found a fault; its input is in build/fuzz/crashes" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "build/fuzz/$t.log" | sed "s/^/  /" || true
done
echo "fuzz: every target ran clean"
