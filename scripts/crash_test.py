#!/usr/bin/env python3
"""Kills the game and the leaderboard service with SIGKILL at random moments, many times over.

The game: once a first save exists, every restart must load the latest save or its backup (never a fresh
start) and lose at most the round in play. The service: every score it acknowledged must still be there
after it comes back."""
import datetime, json, os, random, signal, subprocess, sys, tempfile, threading, time, tomllib
import urllib.request

GAME, BOARD, GAME_KILLS, BOARD_KILLS = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
rng = random.Random(int(os.environ.get("CRASH_SEED", "1")))


def loaded_rounds(d):
    """What the game's loader would start from: save.cfg, else save.cfg.bak; None for a fresh start."""
    for name in ("save.cfg", "save.cfg.bak"):
        try:
            with open(os.path.join(d, name), "rb") as f:
                return tomllib.load(f)["progress"]["rounds"]
        except (OSError, tomllib.TOMLDecodeError, KeyError):
            continue
    return None


def kill_game(n):
    d = tempfile.mkdtemp(prefix="skrumble-crash-")
    with open(os.path.join(d, "save.cfg"), "w") as f:
        f.write("[progress]\nrounds = 1\nstars_ever = 200\n")
    known = 1
    for k in range(n):
        p = subprocess.Popen([GAME, "--headless", "--autopilot", "--rounds", "100000", "--fps", "20",
                              "--seed", str(k + 1), "--data-dir", d],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        printed = []
        reader = threading.Thread(target=lambda: printed.extend(p.stdout), daemon=True)
        reader.start()
        time.sleep(rng.uniform(0.05, 1.5))
        p.send_signal(signal.SIGKILL)
        p.wait()
        reader.join(2)
        rounds = [json.loads(l).get("rounds_played", 0) for l in printed if '"event":"round"' in l]
        last = max(rounds, default=known)
        got = loaded_rounds(d)
        if got is None:
            sys.exit(f"crash: game kill {k + 1}: no readable save or backup (fresh start)")
        # A round line comes after its save, so the newest counted round is at most one behind.
        if got < known or got < last - 1:
            sys.exit(f"crash: game kill {k + 1}: loads {got} rounds, had {known}, printed {last}")
        known = got
    print(f"crash: game killed {n} times, every restart loaded its save ({known} rounds at the end)")


def kill_board(n):
    d = tempfile.mkdtemp(prefix="skrumble-board-crash-")
    db = os.path.join(d, "board.db")
    board = "daily:" + datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d")
    game = "aisle-zindle-skrumble"
    acked = {}  # player -> best acknowledged score
    lock = threading.Lock()

    def start():
        p = subprocess.Popen([BOARD, "--listen", "127.0.0.1:0", "--db", db, "--threads", "4",
                              "--rate-limit-writes", "0", "--rate-limit-reads", "0", "--trust-scores"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return p, json.loads(p.stdout.readline())["port"]

    def post(port, player, score):
        body = json.dumps({"game": game, "board": board, "player": player, "name_code": "3-7-42",
                           "score": score}).encode()
        req = urllib.request.Request(f"http://127.0.0.1:{port}/api/scores", body,
                                     {"Content-Type": "application/json"})
        with urllib.request.urlopen(req, timeout=2) as r:
            return r.status == 200

    serial = 0
    for k in range(n):
        p, port = start()
        stop = threading.Event()

        def load(worker):
            nonlocal serial
            while not stop.is_set():
                with lock:
                    serial += 1
                    player = f"{serial % 4096:016x}"
                score = rng.randint(1, 1000000)
                try:
                    if post(port, player, score):
                        with lock:
                            acked[player] = max(acked.get(player, 0), score)
                except Exception:
                    pass

        threads = [threading.Thread(target=load, args=(w,)) for w in range(8)]
        for t in threads:
            t.start()
        time.sleep(rng.uniform(0.2, 1.0))
        p.send_signal(signal.SIGKILL)
        p.wait()
        stop.set()
        for t in threads:
            t.join()
    p, port = start()
    try:
        for player, score in acked.items():
            url = f"http://127.0.0.1:{port}/api/scores?game={game}&board={board}&player={player}&limit=1"
            with urllib.request.urlopen(url, timeout=5) as r:
                you = json.loads(r.read())["you"]
            if not you or you["score"] < score:
                sys.exit(f"crash: service lost player {player}'s acknowledged {score}: {you}")
    finally:
        p.kill()
        p.wait()
    print(f"crash: service killed {n} times under load, all {len(acked)} players' acknowledged scores kept")


if GAME_KILLS:
    kill_game(GAME_KILLS)
if BOARD_KILLS:
    kill_board(BOARD_KILLS)
