#!/usr/bin/env bash
# The leaderboard service under abuse: builds it optimised, then for each attack starts a fresh service on
# loopback (rate limits and replay checks off, so only the attack is measured) and runs well-behaved clients beside the
# attack: game-like clients from 127.0.0.1, each asking for a day's board nine times to one score post,
# with the game's 10 s time-out. Attacks:
#   descriptors  the service under `ulimit -n 200`, 400 idle sockets from 8 addresses, reopened as they close
#   write-lock   another process holds SQLite's write lock on the board file the whole time
#   slow-readers 150 clients read an 8 MB file from --web at about 10 KB/s each
#   idle-flood   1000 idle sockets from one address under the usual limit of 1024 files
#   redis        the Redis backend, with Redis killed and restarted twice under load
# Prints one JSON line per attack: the share of the clients' requests answered at all, of board reads
# answered 200, board reads' and posts' p99, the service's peak resident memory and its CPU use, and
# whether the attack stayed within bounds (99 % answered, reads' p99 under 50 ms, under 200 MB).
# Knobs: ABUSE_SECONDS (8 per attack), ABUSE_CLIENTS (8), ABUSE_ONLY (one attack's name).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble-board >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
exec python3 - "$PWD/build/release/skrumble-board" "$work" <<'PY'
import json, os, random, resource, selectors, socket, sqlite3, subprocess, sys, threading, time
from datetime import datetime, timezone

BOARD, WORK = sys.argv[1], sys.argv[2]
SECONDS = float(os.environ.get("ABUSE_SECONDS", "8"))
CLIENTS = int(os.environ.get("ABUSE_CLIENTS", "8"))
ONLY = os.environ.get("ABUSE_ONLY", "")
DATE = datetime.now(timezone.utc).strftime("%Y-%m-%d")
TIMEOUT = 10.0  # the game's


def start_service(args, nofile=None):
    def limit():
        if nofile:
            resource.setrlimit(resource.RLIMIT_NOFILE, (nofile, nofile))
    p = subprocess.Popen([BOARD, "--listen", "127.0.0.1:0", "--threads", "4", "--rate-limit-reads", "0",
                          "--rate-limit-writes", "0", "--trust-scores"] + args,
                         stdout=subprocess.PIPE, stderr=open(os.path.join(WORK, "board.err"), "a"),
                         preexec_fn=limit)
    line = p.stdout.readline()
    return p, json.loads(line)["port"]


def cpu_seconds(pid):
    f = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(f[11]) + int(f[12])) / os.sysconf("SC_CLK_TCK")


def peak_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


def connect(port, source="127.0.0.1", rcvbuf=None, blocking=True):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if rcvbuf:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, rcvbuf)
    s.bind((source, 0))
    s.settimeout(TIMEOUT)
    s.connect(("127.0.0.1", port))
    s.setblocking(blocking)
    return s


def request(port, raw):
    """Status of one request on a fresh connection, 0 when no answer came within the time-out."""
    try:
        s = connect(port)
    except OSError:
        return 0
    try:
        s.sendall(raw)
        data = b""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            s.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        if data.startswith(b"HTTP/1.1 ") and b"\r\n\r\n" in data:
            return int(data[9:12])
        return 0
    except OSError:
        return 0
    finally:
        s.close()


def good_clients(port, stop, results):
    def one(n):
        rnd = random.Random(n)
        while not stop.is_set():
            player = "%016x" % rnd.randrange(1, 5000)
            if rnd.randrange(10) == 0:
                body = json.dumps({"game": "aisle-zindle-skrumble", "board": "daily:" + DATE, "player": player,
                                   "name_code": "3-7-42", "score": rnd.randrange(1, 60000), "version": "0.1.0",
                                   "meta": "Fresh Produce"}).encode()
                raw = (b"POST /api/scores HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                       b"Connection: close\r\nContent-Length: %d\r\n\r\n" % len(body)) + body
                kind = "post"
            else:
                raw = (f"GET /api/scores?game=aisle-zindle-skrumble&board=daily:{DATE}&player={player}&limit=10"
                       " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").encode()
                kind = "read"
            t = time.monotonic()
            status = request(port, raw)
            results.append((kind, status, (time.monotonic() - t) * 1000))
            time.sleep(0.01)
    threads = [threading.Thread(target=one, args=(n,)) for n in range(CLIENTS)]
    for t in threads:
        t.start()
    return threads


def hold_idle(port, count, sources, stop, reopen_pause=0.0):
    """Keeps count idle connections open, reopening each one the service closes."""
    sel = selectors.DefaultSelector()
    def open_one(i):
        try:
            s = connect(port, sources[i % len(sources)], blocking=False)
            sel.register(s, selectors.EVENT_READ, i)
        except OSError:
            pass
    for i in range(count):
        open_one(i)
    while not stop.is_set():
        for key, _ in sel.select(timeout=0.05):
            try:
                gone = not key.fileobj.recv(4096)
            except OSError:
                gone = True
            if gone:
                sel.unregister(key.fileobj)
                key.fileobj.close()
                if reopen_pause:
                    time.sleep(reopen_pause)
                open_one(key.data)
        missing = count - len(sel.get_map())
        for i in range(missing):
            open_one(i)
    for key in list(sel.get_map().values()):
        key.fileobj.close()


def slow_readers(port, count, path, stop):
    socks = []
    for i in range(count):
        try:
            s = connect(port, f"127.0.1.{2 + i % 8}", rcvbuf=4096)
            s.sendall(f"GET {path} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
            s.setblocking(False)
            socks.append(s)
        except OSError:
            pass
    while not stop.is_set():
        for s in socks:
            try:
                s.recv(1024)
            except OSError:
                pass
        time.sleep(0.1)
    for s in socks:
        s.close()


def start_redis():
    for _ in range(5):
        port = random.randrange(20000, 60000)
        p = subprocess.Popen(["redis-server", "--port", str(port), "--bind", "127.0.0.1", "--save", "",
                              "--appendonly", "no", "--loglevel", "warning", "--dir", WORK],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                with socket.create_connection(("127.0.0.1", port), timeout=1) as s:
                    s.sendall(b"PING\r\n")
                    if s.recv(16).startswith(b"+PONG"):
                        return p, port
            except OSError:
                pass
            if p.poll() is not None:
                break
            time.sleep(0.05)
        p.kill()
        p.wait()
    sys.exit("redis-server did not start")


def restart_redis(state, stop):
    for _ in range(2):
        if stop.wait(SECONDS / 3):
            return
        p, port = state
        p.kill()
        p.wait()
        for _ in range(100):
            q = subprocess.Popen(["redis-server", "--port", str(port), "--bind", "127.0.0.1", "--save", "",
                                  "--appendonly", "no", "--loglevel", "warning", "--dir", WORK],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.1)
            if q.poll() is None:
                state[0] = q
                break


def hold_write_lock(db, stop):
    conn = sqlite3.connect(db, isolation_level=None, timeout=10)
    conn.execute("BEGIN IMMEDIATE")
    stop.wait()
    conn.execute("ROLLBACK")
    conn.close()


def p99(values):
    if not values:
        return 0.0
    v = sorted(values)
    return v[min(len(v) - 1, int(len(v) * 0.99))]


def run(name, service_args, attack, nofile=None):
    if ONLY and ONLY != name:
        return True
    service, port = start_service(service_args, nofile)
    time.sleep(0.2)
    stop_attack, stop_clients = threading.Event(), threading.Event()
    results = []
    cpu0, t0 = cpu_seconds(service.pid), time.monotonic()
    attacker = threading.Thread(target=attack, args=(port, stop_attack))
    attacker.start()
    time.sleep(0.5)  # the attack in place before the clients come
    clients = good_clients(port, stop_clients, results)
    time.sleep(SECONDS)
    stop_clients.set()
    for c in clients:
        c.join()
    cpu = (cpu_seconds(service.pid) - cpu0) / (time.monotonic() - t0)
    peak = peak_mb(service.pid)
    stop_attack.set()
    attacker.join()
    service.terminate()
    service.wait()
    reads = [r for r in results if r[0] == "read"]
    posts = [r for r in results if r[0] == "post"]
    answered = 100.0 * sum(1 for r in results if r[1]) / max(1, len(results))
    reads_ok = 100.0 * sum(1 for r in reads if r[1] == 200) / max(1, len(reads))
    line = {"event": "board-abuse", "attack": name, "requests": len(results),
            "answered_pct": round(answered, 2), "reads_ok_pct": round(reads_ok, 2),
            "reads_p99_ms": round(p99([r[2] for r in reads]), 2), "posts_p99_ms": round(p99([r[2] for r in posts]), 2),
            "posts_ok_pct": round(100.0 * sum(1 for r in posts if r[1] == 200) / max(1, len(posts)), 2),
            "service_peak_mb": round(peak, 1), "service_cores": round(cpu, 2)}
    others = {}
    for r in results:
        if r[1] != 200:
            others[str(r[1])] = others.get(str(r[1]), 0) + 1
    line["not_200"] = others  # by status, 0 meaning no answer
    line["within_bounds"] = answered >= 99 and line["reads_p99_ms"] < 50 and peak < 200
    print(json.dumps(line, separators=(",", ":")), flush=True)
    return line["within_bounds"]


ok = True
greedy = [f"127.0.0.{i}" for i in range(2, 10)]
ok &= run("descriptors", ["--db", os.path.join(WORK, "d.db")],
          lambda port, stop: hold_idle(port, 400, greedy, stop), nofile=200)

db = os.path.join(WORK, "w.db")
ok &= run("write-lock", ["--db", db], lambda port, stop: hold_write_lock(db, stop))

www = os.path.join(WORK, "www")
os.makedirs(www, exist_ok=True)
with open(os.path.join(www, "big.bin"), "wb") as f:
    f.write(os.urandom(8 << 20))
ok &= run("slow-readers", ["--db", os.path.join(WORK, "s.db"), "--web", www],
          lambda port, stop: slow_readers(port, 150, "/big.bin", stop))

ok &= run("idle-flood", ["--db", os.path.join(WORK, "i.db")],
          lambda port, stop: hold_idle(port, 1000, ["127.0.0.3"], stop, reopen_pause=0.01), nofile=1024)

if not ONLY or ONLY == "redis":
    redis = list(start_redis())
    ok &= run("redis", ["--redis", f"127.0.0.1:{redis[1]}"], lambda port, stop: restart_redis(redis, stop))
    redis[0].kill()
    redis[0].wait()
sys.exit(0 if ok else 1)
PY
