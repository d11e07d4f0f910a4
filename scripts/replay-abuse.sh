#!/usr/bin/env bash
# The leaderboard service fed hostile replays: builds the game, the service and skrumble_replay_craft
# optimised, records a few honest dailies with the autopilot, makes the hostile replays from the first
# (`skrumble_replay_craft --help` lists them), then for each class starts a fresh service that checks
# every post with its default limits, and runs game-like clients beside the attack: each from its own
# address, reading today's board about twice a second and posting its own run every few seconds, with
# the game's 10 s time-out. Classes:
#   time      negative, huge and infinite frame times, 100,000 zero-length frames, 45x slow motion
#   view      a view of 720 x -1e30 for one frame, 720 x 8000 and 8192 x 16 throughout
#   work      a million touches in one frame (tap targets are no longer in a replay to be crafted)
#   memory    two million touches that unpack to about 8 MiB
#   copies    the first honest run as other players: the same bytes, a byte appended (another each
#             time), re-encoded
#   padding   the first honest run padded to 256 KiB with other padding each time, as new players
#   slow      960 uploads from 32 addresses that declare 342 KiB, send all but 2 KiB and then a byte a
#             second; each one answered is opened again
# Attack posts come from 16 addresses, four at a time, each under the default write allowance.
# Prints one JSON line per class: what the attack's posts were answered (by status, 0 for no answer
# in time), the honest posts accepted, board reads answered 200 and their p99, the service's peak
# resident memory, whether it was still up, and how long SIGTERM took to end it. It reports what it
# sees; it fails only when something it needs does not start.
# Knobs: ABUSE_SECONDS (10 per class), ABUSE_ONLY (one class), ABUSE_UPLOAD_MEMORY (--upload-memory,
# MiB), ABUSE_WRITES (--rate-limit-writes), ABUSE_MEMORY_CAP_MB (the service's address-space limit, 4096).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble skrumble-board skrumble_replay_craft >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
date="$(date -u +%F)"
game=build/release/skrumble
"$game" --headless --autopilot --rounds 1 --seed 1 --fps 30 --data-dir "$work/data" >/dev/null 2>&1
for seed in 2 3 4 5; do
  rm -rf "$work/try" && cp -r "$work/data" "$work/try"
  "$game" --headless --autopilot --rounds 1 --seed "$seed" --fps 30 --mode daily --date "$date" \
    --data-dir "$work/try" --record "$work/honest-$seed.skr" 2>/dev/null | grep '"event":"round"' | tail -n 1 \
    >"$work/honest-$seed.json"
done
for kind in time-negative time-huge time-infinite time-zero time-slow view-negative view-tall view-wide \
  work-touches memory copy-appended copy-reencoded padded; do
  build/release/skrumble_replay_craft "$work/honest-2.skr" "$kind" "$work/$kind.skr"
done
exec python3 - "$PWD/build/release/skrumble-board" "$work" "$date" <<'PY'
import base64, json, os, random, resource, socket, subprocess, sys, threading, time

BOARD, WORK, DATE = sys.argv[1], sys.argv[2], sys.argv[3]
SECONDS = float(os.environ.get("ABUSE_SECONDS", "10"))
ONLY = os.environ.get("ABUSE_ONLY", "")
UPLOAD_MEMORY = os.environ.get("ABUSE_UPLOAD_MEMORY", "")
WRITES = os.environ.get("ABUSE_WRITES", "")
MEMORY_CAP = int(os.environ.get("ABUSE_MEMORY_CAP_MB", "4096"))
TIMEOUT = 10.0  # the game's


def read(name):
    with open(os.path.join(WORK, name), "rb") as f:
        return f.read()


honest = []
for seed in (2, 3, 4, 5):
    line = json.loads(read(f"honest-{seed}.json"))
    honest.append((read(f"honest-{seed}.skr"), line["total"]))


def start_service(db):
    def limit():
        cap = MEMORY_CAP << 20
        resource.setrlimit(resource.RLIMIT_AS, (cap, cap))
    args = [BOARD, "--listen", "127.0.0.1:0", "--threads", "4", "--db", db]
    if UPLOAD_MEMORY:
        args += ["--upload-memory", UPLOAD_MEMORY]
    if WRITES:
        args += ["--rate-limit-writes", WRITES]
    p = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=open(os.path.join(WORK, "board.err"), "a"),
                         preexec_fn=limit)
    return p, json.loads(p.stdout.readline())["port"]


def peak_mb(pid):
    try:
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def request(port, source, raw, timeout=TIMEOUT):
    """Status of one request on a fresh connection from source, 0 when no answer came in time."""
    try:
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.bind((source, 0))
        s.settimeout(timeout)
        s.connect(("127.0.0.1", port))
    except OSError:
        return 0
    try:
        s.sendall(raw)
        data = b""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            s.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        return int(data[9:12]) if data.startswith(b"HTTP/1.1 ") and b"\r\n\r\n" in data else 0
    except (OSError, ValueError):
        return 0
    finally:
        s.close()


def post_raw(player, score, replay, code="3-7-42"):
    body = json.dumps({"game": "aisle-zindle-skrumble", "board": "daily:" + DATE, "player": player,
                       "name_code": code, "score": score, "version": "0.1.0",
                       "replay": base64.b64encode(replay).decode()}).encode()
    return (b"POST /api/scores HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nConnection: close\r\n"
            b"Content-Length: %d\r\n\r\n" % len(body)) + body


def read_raw(player):
    return (f"GET /api/scores?game=aisle-zindle-skrumble&board=daily:{DATE}&player={player}&limit=10"
            " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").encode()


def game_clients(port, stop, results):
    """One client per honest run, each its own player from its own address: reads, and a post now and then."""
    def one(i):
        replay, total = honest[i]
        player, source = "%016x" % (0xa11ce000 + i), f"127.0.2.{i + 1}"
        next_post = time.monotonic() + i * 0.5
        while not stop.is_set():
            if time.monotonic() >= next_post:
                t = time.monotonic()
                results.append(("post", request(port, source, post_raw(player, total, replay)), 0))
                next_post = t + 4.0
            t = time.monotonic()
            status = request(port, source, read_raw(player))
            results.append(("read", status, (time.monotonic() - t) * 1000))
            time.sleep(0.5)
    threads = [threading.Thread(target=one, args=(i,)) for i in range(len(honest))]
    for t in threads:
        t.start()
    return threads


def post_attack(kinds, fresh_players):
    """Four threads posting the crafted replays by turns from 16 addresses, under the write allowance."""
    files = {k: read(k + ".skr") for k in kinds}
    total = honest[0][1]
    def attack(port, stop, answers):
        counter = [0]
        lock = threading.Lock()
        def one(t):
            while not stop.is_set():
                with lock:
                    n = counter[0]
                    counter[0] += 1
                kind = kinds[n % len(kinds)]
                player = "%016x" % (0xbad00000 + (n if fresh_players else t))
                source = f"127.0.3.{n % 16 + 1}"
                data = files[kind]
                # Each padded or appended copy unlike the last, as a flood of them would be.
                if kind == "padded":
                    data = data[:-4] + n.to_bytes(4, "little")
                elif kind == "copy-appended":
                    data = data[:-1] + bytes([n % 256])
                status = request(port, source, post_raw(player, total, data))
                with lock:
                    answers.setdefault(kind, {}).setdefault(str(status), 0)
                    answers[kind][str(status)] += 1
                stop.wait(0.2)
        threads = [threading.Thread(target=one, args=(t,)) for t in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    return attack


def slow_uploads(port, stop, answers):
    socks = []
    declared = 342 * 1024
    head = (b"POST /api/scores HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
            b"Content-Length: %d\r\n\r\n" % declared)
    bulk = b"{" + b" " * (declared - 2048)
    def open_one(i):
        try:
            s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            s.bind((f"127.0.4.{i % 32 + 1}", 0))
            s.settimeout(2)
            s.connect(("127.0.0.1", port))
            s.sendall(head)
        except OSError:
            return None
        # All but the last 2 KiB at once, so what the service holds is memory it has written.
        try:
            s.settimeout(0.5)
            s.sendall(bulk)
        except OSError:
            pass
        s.setblocking(False)
        return s
    for i in range(32 * 30):
        socks.append(open_one(i))
    while not stop.wait(1.0):
        for i, s in enumerate(socks):
            if s is None:
                continue
            try:
                data = s.recv(4096)
                if data.startswith(b"HTTP/1.1 "):
                    key = data[9:12].decode()
                    answers.setdefault("slow", {}).setdefault(key, 0)
                    answers["slow"][key] += 1
                    s.close()
                    socks[i] = open_one(i)  # and at it again
                    continue
                if not data:
                    answers.setdefault("slow", {}).setdefault("closed", 0)
                    answers["slow"]["closed"] += 1
                    s.close()
                    socks[i] = open_one(i)
                    continue
            except BlockingIOError:
                pass
            except OSError:
                socks[i] = open_one(i)
                continue
            try:
                s.send(b" ")
            except OSError:
                pass
    for s in socks:
        if s:
            s.close()


def p99(values):
    v = sorted(values)
    return v[min(len(v) - 1, int(len(v) * 0.99))] if v else 0.0


def run(name, attack, setup=None):
    if ONLY and ONLY != name:
        return
    db = os.path.join(WORK, name + ".db")
    service, port = start_service(db)
    if setup:
        setup(port)
    stop_attack, stop_clients = threading.Event(), threading.Event()
    results, answers = [], {}
    attacker = threading.Thread(target=attack, args=(port, stop_attack, answers))
    attacker.start()
    time.sleep(0.5)
    clients = game_clients(port, stop_clients, results)
    time.sleep(SECONDS)
    stop_clients.set()
    for c in clients:
        c.join()
    peak = peak_mb(service.pid)
    alive = service.poll() is None
    stop_attack.set()
    t = time.monotonic()
    service.terminate()
    try:
        service.wait(timeout=10)
        term = round(time.monotonic() - t, 2)
    except subprocess.TimeoutExpired:
        service.kill()
        service.wait()
        term = None  # did not end within 10 s
    attacker.join()
    reads = [r for r in results if r[0] == "read"]
    posts = [r for r in results if r[0] == "post"]
    store_mb = sum(os.path.getsize(db + x) for x in ("", "-wal") if os.path.exists(db + x)) / (1 << 20)
    line = {"event": "replay-abuse", "class": name, "attack_answers": answers,
            "honest_posts": len(posts),
            "honest_posts_ok_pct": round(100.0 * sum(1 for r in posts if r[1] == 200) / max(1, len(posts)), 1),
            "honest_posts_not_200": {str(s): sum(1 for r in posts if r[1] == s) for s in {r[1] for r in posts if r[1] != 200}},
            "reads_ok_pct": round(100.0 * sum(1 for r in reads if r[1] == 200) / max(1, len(reads)), 1),
            "reads_p99_ms": round(p99([r[2] for r in reads]), 2), "service_peak_mb": round(peak, 1),
            "service_up": alive, "sigterm_s": term, "store_mb": round(store_mb, 2)}
    print(json.dumps(line, separators=(",", ":")), flush=True)


def first_run_kept(port):
    # The honest run the copies copy is on the board as its own player's first.
    replay, total = honest[0]
    for _ in range(20):
        if request(port, "127.0.2.1", post_raw("%016x" % 0xa11ce000, total, replay)) == 200:
            return
        time.sleep(0.5)


run("time", post_attack(["time-negative", "time-huge", "time-infinite", "time-zero", "time-slow"], False))
run("view", post_attack(["view-negative", "view-tall", "view-wide"], False))
run("work", post_attack(["work-touches"], False))
run("memory", post_attack(["memory"], False))
run("copies", post_attack(["copy-appended", "copy-reencoded", "honest-2"], True), setup=first_run_kept)
run("padding", post_attack(["padded"], True))
run("slow", slow_uploads)
PY
