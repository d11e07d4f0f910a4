#!/usr/bin/env bash
# Plays the daily challenge end to end on a Release build: the same store for a date on
# every run, the autopilot's daily rounds on that store, and the streak over eight days.
# Usage: scripts/check_daily.sh [build dir]   (default build/release)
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

dates() { python3 -c "
import datetime, sys
d = datetime.date.fromisoformat(sys.argv[1])
for k in range(int(sys.argv[2])): print(d + datetime.timedelta(days=k))" "$1" "$2"; }

# A data directory that has finished one round; the daily is refused before that.
"$BIN" --headless --autopilot --seed 1 --data-dir "$WORK/seasoned" >/dev/null

# Each date dumped twice from fresh directories and once from the seasoned one, and played once.
dates 2027-01-01 30 > "$WORK/dates30"
xargs -P "$JOBS" -I{} bash -c '
  d={}
  "$BIN" --dump-store --mode daily --date $d --data-dir "$WORK/fresh-a-$d" > "$WORK/a-$d"
  "$BIN" --dump-store --mode daily --date $d --data-dir "$WORK/fresh-b-$d" --seed 77 > "$WORK/b-$d"
  "$BIN" --dump-store --mode daily --date $d --data-dir "$WORK/seasoned" > "$WORK/c-$d"
  cp -r "$WORK/seasoned" "$WORK/play-$d"
  "$BIN" --headless --autopilot --mode daily --date $d --seed 9 --data-dir "$WORK/play-$d" > "$WORK/r-$d"
' < "$WORK/dates30"
dates 2027-01-01 60 | xargs -P "$JOBS" -I{} bash -c '"$BIN" --dump-store --mode daily --date {} --data-dir "$WORK/fresh-60" > "$WORK/s60-{}"'

# The streak: one scored go a day from the 1st to the 8th, one more go on the 8th, then the
# 10th after a missed day.
S="$WORK/streak"
cp -r "$WORK/seasoned" "$S"
for d in $(dates 2027-01-01 8); do "$BIN" --headless --autopilot --mode daily --date "$d" --seed 3 --data-dir "$S"; done > "$WORK/streak.out"
"$BIN" --headless --autopilot --mode daily --date 2027-01-08 --seed 4 --data-dir "$S" >> "$WORK/streak.out"
"$BIN" --headless --autopilot --mode daily --date 2027-01-10 --seed 5 --data-dir "$S" >> "$WORK/streak.out"

python3 - "$WORK" <<'PY'
import json, os, sys
work = sys.argv[1]
fails = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok: fails.append(what)

dates = open(os.path.join(work, "dates30")).read().split()
same_runs = same_round = 0
setups = set()
for d in dates:
    a, b, c = (open(os.path.join(work, f"{k}-{d}")).read() for k in "abc")
    same_runs += a == b == c
    store = json.loads(a)
    setups.add(store["setup"])
    rounds = [json.loads(l) for l in open(os.path.join(work, f"r-{d}")) if '"round"' in l]
    same_round += len(rounds) == 1 and rounds[0]["setup"] == store["setup"] and rounds[0]["daily"]["date"] == d
check(same_runs == 30, f"the dump of a date is the same line on every run and data directory: {same_runs}/30")
check(same_round == 30, f"the autopilot's daily round has the dumped setup: {same_round}/30")
check(len(setups) == 30, f"different dates, different stores: {len(setups)} setups over 30 dates")

aisles, twists = set(), set()
for name in os.listdir(work):
    if name.startswith("s60-"):
        j = json.loads(open(os.path.join(work, name)).read())
        aisles.add(j["aisle"]); twists.add(j["twist"])
check(len(aisles) == 4 and len(twists) == 6, f"60 dates: {len(aisles)} aisles {sorted(aisles)}, {len(twists)} twists {sorted(twists)}")

rounds = [json.loads(l) for l in open(os.path.join(work, "streak.out")) if '"round"' in l]
got = [(r["daily"]["date"], r["daily"]["scored"], r["daily"]["streak"], r["daily"]["bonus"]) for r in rounds]
for g in got: print("     ", g)
want_bonus = [50, 75, 100, 125, 150, 175, 1000, 225]
check([g[2] for g in got[:8]] == list(range(1, 9)), "the streak grows 1 to 8")
check([g[3] for g in got[:8]] == want_bonus, f"bonuses {want_bonus}, the jackpot on day 7")
check(len(got) > 8 and not got[8][1] and got[8][3] == 0, "the extra go on the 8th is practice and pays no bonus")
check(len(got) > 9 and got[9][1] and got[9][2] == 5 and got[9][3] == 150, "after one missed date: 8 halved to 4, then 5")
sys.exit(1 if fails else 0)
PY
