#!/usr/bin/env bash
# A farm of leaderboard instances on one Redis Cluster behind nginx, all on loopback, for trying a
# rolling update and testing the farm:
#   scripts/board-farm.sh start N     a Redis Cluster of three masters (scripts/redis-cluster.sh), N
#                                     skrumble-board instances on it and nginx in front; prints one line
#                                     {"event":"farm","url":...,"nginx":PORT,"instances":[PORT,...],"cluster":...}
#   scripts/board-farm.sh restart I   drains instance I (0 on) with SIGTERM, waits for it to go, starts it
#                                     again on its port and waits for its /healthz
#   scripts/board-farm.sh kill I      kills instance I with SIGKILL
#   scripts/board-farm.sh stop        stops nginx, the instances and the cluster, and removes their files
# nginx spreads requests round-robin and marks an instance that fails (refuses, times out, answers 502 or
# 503) as down for a few seconds, passing the request to the next one; posts are passed on too, as
# posting a score twice stores it once. Knobs: BOARD_FARM_DIR (/tmp/skrumble-board-farm), BOARD_FARM_BIN
# (build/release/skrumble-board, built when missing), BOARD_FARM_ARGS (more switches for every instance,
# such as --trust-scores), BOARD_FARM_THREADS (2 per instance).
set -euo pipefail
cd "$(dirname "$0")/.."
cmd="${1:-}"
dir="${BOARD_FARM_DIR:-/tmp/skrumble-board-farm}"
bin="${BOARD_FARM_BIN:-build/release/skrumble-board}"
threads="${BOARD_FARM_THREADS:-2}"

alive() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [[ "$stat" != Z* ]]
}

wait_gone() {
  while alive "$1"; do sleep 0.02; done
}

healthy() { [ "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$1/healthz")" = 200 ]; }

# Starts instance $1 on its port; waits until it answers /healthz.
start_instance() {
  local i="$1" port
  port="$(cat "$dir/instance-$i.port")"
  # shellcheck disable=SC2086
  "$bin" --listen "127.0.0.1:$port" --redis-cluster "$(cat "$dir/seeds")" --behind-proxy --threads "$threads" \
    ${BOARD_FARM_ARGS:-} </dev/null >>"$dir/instance-$i.out" 2>>"$dir/instance-$i.err" &
  echo $! >"$dir/instance-$i.pid"
  for _ in $(seq 500); do
    healthy "$port" && return 0
    alive "$!" || break
    sleep 0.02
  done
  echo "board-farm: instance $i did not come up:" >&2
  tail -5 "$dir/instance-$i.err" >&2
  return 1
}

stop_all() {
  [ -d "$dir" ] || return 0
  local pids=()
  for f in "$dir"/instance-*.pid; do
    [ -e "$f" ] && pids+=("$(cat "$f")")
  done
  [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}" 2>/dev/null || true
  # nginx's master takes its workers with it only when asked to stop, not when killed.
  if [ -e "$dir/nginx.pid" ]; then
    pids+=("$(cat "$dir/nginx.pid")")
    kill -TERM "${pids[-1]}" 2>/dev/null || true
  fi
  for p in "${pids[@]}"; do wait_gone "$p"; done
  if [ -e "$dir/cluster-port" ]; then
    REDIS_CLUSTER_PORT="$(cat "$dir/cluster-port")" REDIS_CLUSTER_DIR="$dir/cluster" scripts/redis-cluster.sh stop
  fi
  rm -rf "$dir"
}

# A block of free loopback ports from a random start below the ephemeral range.
free_block() {
  python3 - "$1" <<'PY'
import random, socket, sys
n = int(sys.argv[1])
for _ in range(50):
    first = random.randint(20000, 32000 - n)
    socks = []
    try:
        for p in range(first, first + n):
            s = socket.socket()
            s.bind(("127.0.0.1", p))
            socks.append(s)
    except OSError:
        continue
    finally:
        for s in socks:
            s.close()
    print(first)
    sys.exit(0)
sys.exit(1)
PY
}

instance_of() {
  if ! [[ "${1:-}" =~ ^[0-9]+$ ]] || [ ! -e "$dir/instance-$1.port" ]; then
    echo "board-farm: no instance ${1:-}" >&2
    exit 2
  fi
}

case "$cmd" in
  stop)
    stop_all
    exit 0
    ;;
  kill)
    instance_of "${2:-}"
    pid="$(cat "$dir/instance-$2.pid")"
    kill -9 "$pid" 2>/dev/null || true
    wait_gone "$pid"
    exit 0
    ;;
  restart)
    instance_of "${2:-}"
    pid="$(cat "$dir/instance-$2.pid")"
    kill -TERM "$pid" 2>/dev/null || true
    wait_gone "$pid"
    start_instance "$2"
    exit 0
    ;;
  start) ;;
  *)
    echo "usage: scripts/board-farm.sh start N | restart I | kill I | stop" >&2
    exit 2
    ;;
esac

n="${2:-3}"
if ! [[ "$n" =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || [ "$n" -gt 32 ]; then
  echo "board-farm: from 1 to 32 instances, not $n" >&2
  exit 2
fi
for tool in nginx redis-server curl python3; do
  command -v "$tool" >/dev/null || { echo "board-farm: no $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
if [ ! -x "$bin" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
  cmake --build build/release --target skrumble-board >/dev/null
fi
stop_all
mkdir -p "$dir"
# Twelve ports for the cluster's six nodes and their buses, one for nginx, then the instances'.
first="$(free_block $((13 + n)))" || { echo "board-farm: no free ports" >&2; exit 1; }
echo "$first" >"$dir/cluster-port"
seeds="$(REDIS_CLUSTER_PORT="$first" REDIS_CLUSTER_DIR="$dir/cluster" scripts/redis-cluster.sh start 3)" ||
  { stop_all; exit 1; }
echo "$seeds" >"$dir/seeds"
nginx_port=$((first + 12))
upstreams=""
ports=()
for i in $(seq 0 $((n - 1))); do
  port=$((first + 13 + i))
  ports+=("$port")
  echo "$port" >"$dir/instance-$i.port"
  upstreams+="    server 127.0.0.1:$port max_fails=1 fail_timeout=3s;"$'\n'
  start_instance "$i" || { stop_all; exit 1; }
done

cat >"$dir/nginx.conf" <<CONF
worker_processes 2;
daemon off;
pid $dir/nginx.pid.nginx;
error_log $dir/nginx.err;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $dir/nginx-body;
  proxy_temp_path $dir/nginx-proxy;
  fastcgi_temp_path $dir/nginx-fastcgi;
  uwsgi_temp_path $dir/nginx-uwsgi;
  scgi_temp_path $dir/nginx-scgi;
  client_max_body_size 400k;
  upstream board {
$upstreams    keepalive 64;
  }
  server {
    listen 127.0.0.1:$nginx_port;
    location / {
      proxy_pass http://board;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
      proxy_set_header X-Forwarded-For \$proxy_add_x_forwarded_for;
      proxy_next_upstream error timeout http_502 http_503 non_idempotent;
      proxy_next_upstream_tries 3;
      proxy_connect_timeout 1s;
      proxy_read_timeout 15s;
    }
  }
}
CONF
nginx -c "$dir/nginx.conf" -p "$dir" </dev/null >/dev/null 2>>"$dir/nginx.err" &
echo $! >"$dir/nginx.pid"
up=""
for _ in $(seq 250); do
  if healthy "$nginx_port"; then up=1; break; fi
  alive "$(cat "$dir/nginx.pid")" || break
  sleep 0.02
done
[ -n "$up" ] || { echo "board-farm: nginx did not start:" >&2; cat "$dir/nginx.err" >&2; stop_all; exit 1; }
(IFS=,; echo "{\"event\":\"farm\",\"url\":\"http://127.0.0.1:$nginx_port\",\"nginx\":$nginx_port,\"instances\":[${ports[*]}],\"cluster\":\"$seeds\"}")
