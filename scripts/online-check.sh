#!/usr/bin/env bash
# The leaderboard and update notice end to end: one real skrumble-board on a free loopback port with a
# fresh database, daily rounds posted by the autopilot from two data directories, the update event for a
# newer, an older and an off-host version, a stopped or garbage-answering service, and a daily scored
# while the service was down reaching the board by itself once it is back and the game starts again.
# Usage: bash scripts/online-check.sh [BUILD_DIR]   (default build/release)
set -uo pipefail
cd "$(dirname "$0")/.."
B=${1:-build/release}
W=$(mktemp -d)
trap 'kill $board_pid $junk_pid 2>/dev/null; rm -rf "$W"' EXIT
board_pid=""; junk_pid=""
D=$(date +%F)
fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }

echo '{"version":"0.0.1","url":"https://nowhere.example/x"}' > "$W/notice.json"
# The service on a port (0: a free one); waits until it says where it listens.
start_board() {
  : > "$W/board.out"
  "$B/skrumble-board" --listen "127.0.0.1:$1" --db "$W/board.db" --version-file "$W/notice.json" --threads 2 \
    > "$W/board.out" 2>> "$W/board.err" &
  board_pid=$!
  for _ in $(seq 100); do grep -q port "$W/board.out" && break; sleep 0.1; done
}
start_board 0
PORT=$(grep -o '"port":[0-9]*' "$W/board.out" | cut -d: -f2)
API=http://127.0.0.1:$PORT
echo "service on $API"

# Two players: each data directory finishes its first (free) round, then plays the day's daily online.
for p in 1 2; do
  "$B/skrumble" --headless --autopilot --rounds 1 --seed $p --fps 30 --data-dir "$W/d$p" --api "$API" > /dev/null 2>&1
  "$B/skrumble" --headless --autopilot --online --mode daily --date "$D" --seed $((p * 11)) --fps 30 \
    --api "$API" --rounds 1 --data-dir "$W/d$p" > "$W/daily$p.out" 2> /dev/null
done
board=$(curl -s "$API/api/scores?game=aisle-zindle-skrumble&board=daily:$D&limit=10")
echo "board: $board"
t1=$(grep '"event":"round"' "$W/daily1.out" | grep -o '"total":[0-9]*' | cut -d: -f2)
t2=$(grep '"event":"round"' "$W/daily2.out" | grep -o '"total":[0-9]*' | cut -d: -f2)
c1=$(grep -o 'name = "[0-9-]*"' "$W/d1/save.cfg" | cut -d'"' -f2)
n1=$(python3 -c "import json,sys; b=json.loads(sys.argv[1]); print(b['total'])" "$board")
echo "totals: $t1 $t2 (name code of the first: $c1)"
check "two players on the board, each reached through the title's buttons" '[ "$n1" = 2 ]'
check "each post was taken" '[ "$(cat "$W"/daily[12].out | grep -c "\"event\":\"post\".*\"state\":\"sent\"")" = 2 ]'
check "the service says it checks every score" 'grep -q "checked by playing its replay back" "$W/board.err"'
check "ranked by score" 'python3 -c "import json,sys; t=json.loads(sys.argv[1])[\"top\"]; sys.exit(0 if t[0][\"score\"] >= t[1][\"score\"] and sorted([r[\"score\"] for r in t]) == sorted([$t1, $t2]) else 1)" "$board"'

# The service keeps the replay behind each score; played back here it gives the line the round printed.
p1=$(grep -o 'player = "[0-9a-f]*"' "$W/d1/save.cfg" | cut -d'"' -f2)
curl -s "$API/api/replays?game=aisle-zindle-skrumble&board=daily:$D&player=$p1" |
  python3 -c "import base64,json,sys; sys.stdout.buffer.write(base64.b64decode(json.load(sys.stdin)['replay']))" > "$W/best.skr"
"$B/skrumble" --replay "$W/best.skr" --headless > "$W/replayed.out" 2>/dev/null
# A daily's replay holds nothing of its player's lifetime (outfit, badges, totals after the round), so
# only the round itself is compared, as replay-cross.sh does.
round_only() {
  grep '"event":"round"' "$1" | sed -E 's/,"outfit":"[^"]*"//; s/,"badges":\[[^]]*\]//; s/,"(rounds_played|total_chaos|stickers|best|stars_ever)":[0-9.e+-]+//g'
}
check "the kept replay plays back to the round's own line" \
  '[ -s "$W/replayed.out" ] && [ "$(round_only "$W/replayed.out")" = "$(round_only "$W/daily1.out")" ]'

# The update event: newer under our address, older, and newer elsewhere.
notice() { echo "$1" > "$W/notice.json"; sleep 1.2; }
upd() { "$B/skrumble" --headless --seed 1 --data-dir "$W/u" --api "$API" 2>/dev/null | grep -c '"event":"update"'; }
notice "{\"version\":\"9.0.0\",\"title\":\"Melons!\",\"url\":\"$API/get\"}"
check "newer version: one update event" '[ "$(upd)" = 1 ]'
notice "{\"version\":\"0.0.9\",\"url\":\"$API/get\"}"
check "older version: none" '[ "$(upd)" = 0 ]'
notice '{"version":"9.0.0","url":"https://elsewhere.example/get"}'
check "another host: none" '[ "$(upd)" = 0 ]'

# A stopped service, then one that answers garbage: the board says so and the run ends promptly.
# A third player scores the daily while it is stopped; the post is owed until it is back.
offline() {
  local start=$SECONDS
  "$B/skrumble" --headless --autopilot --online --mode daily --date "$D" --seed 5 --api "$1" --rounds 1 \
    --data-dir "$W/d$2" > "$W/off$2.out" 2>/dev/null
  echo "$((SECONDS - start))"
}
kill $board_pid; wait $board_pid 2>/dev/null; board_pid=""
cp -r "$W/d1" "$W/d3"; sed -i 's/^on = true/on = false/' "$W/d3/save.cfg"
secs=$(offline "$API" 3)
check "stopped service: the board can't reach it (${secs}s)" 'grep -q "Couldn.t reach the leaderboard. No internet?" "$W/off3.out"'
"$B/skrumble" --headless --autopilot --rounds 1 --seed 6 --fps 30 --data-dir "$W/d5" --api "$API" > /dev/null 2>&1
"$B/skrumble" --headless --autopilot --online --mode daily --date "$D" --seed 66 --fps 30 --api "$API" --rounds 1 \
  --data-dir "$W/d5" > "$W/owed.out" 2> /dev/null
t5=$(grep '"event":"round"' "$W/owed.out" | grep -o '"total":[0-9]*' | cut -d: -f2)
check "stopped service: the scored go is owed (total $t5)" 'grep -q "^owed = \"$D\"" "$W/d5/save.cfg" && grep -q "\"state\":\"offline\"" "$W/owed.out"'
start_board "$PORT"
"$B/skrumble" --headless --seed 5 --data-dir "$W/d5" --api "$API" > "$W/owed2.out" 2> /dev/null
board=$(curl -s "$API/api/scores?game=aisle-zindle-skrumble&board=daily:$D&limit=10")
check "back again: the next start sends it from the kept replay, and it is on the board" \
  'grep -q "\"state\":\"sent\"" "$W/owed2.out" && python3 -c "import json,sys; b=json.loads(sys.argv[1]); sys.exit(0 if b[\"total\"] == 3 and $t5 in [r[\"score\"] for r in b[\"top\"]] else 1)" "$board"'
kill $board_pid; wait $board_pid 2>/dev/null; board_pid=""
python3 - "$W/junk.port" <<'PY' &
import http.server, sys
class H(http.server.BaseHTTPRequestHandler):
    def reply(self):
        body = b"<html>garbage</html>"
        self.send_response(200); self.send_header("Content-Length", str(len(body))); self.end_headers()
        self.wfile.write(body)
    do_GET = do_POST = reply
    def log_message(self, *a): pass
s = http.server.HTTPServer(("127.0.0.1", 0), H)
open(sys.argv[1], "w").write(str(s.server_address[1]))
s.serve_forever()
PY
junk_pid=$!
for _ in $(seq 50); do [ -s "$W/junk.port" ] && break; sleep 0.1; done
cp -r "$W/d2" "$W/d4"; sed -i 's/^on = true/on = false/' "$W/d4/save.cfg"
secs=$(offline "http://127.0.0.1:$(cat "$W/junk.port")" 4)
check "garbage answers: the board can't reach it (${secs}s)" 'grep -q "Couldn.t reach the leaderboard. No internet?" "$W/off4.out"'
exit $fail
