#!/usr/bin/env bash
# A throwaway Redis Cluster on loopback, from Debian's redis-server, for trying and testing the board's
# cluster backend:
#   scripts/redis-cluster.sh start [N]   N masters (default 3), one replica each; prints the nodes as
#                                        HOST:PORT,HOST:PORT,... for skrumble-board --redis-cluster
#   scripts/redis-cluster.sh stop        stops every node of it and removes its files
# The 2N nodes take ports REDIS_CLUSTER_PORT (30001) onwards, their cluster buses the 2N ports after
# those, and live in REDIS_CLUSTER_DIR (/tmp/skrumble-redis-cluster-PORT). REDIS_CLUSTER_TIMEOUT is the
# node time-out in ms (default 1000: a dead master is replaced within a few seconds). Nothing is saved to
# disk; each replica holds its master's data. A node that fails leaves the other nodes' slots answering.
set -euo pipefail
cmd="${1:-}"
masters="${2:-3}"
port0="${REDIS_CLUSTER_PORT:-30001}"
dir="${REDIS_CLUSTER_DIR:-/tmp/skrumble-redis-cluster-$port0}"
timeout_ms="${REDIS_CLUSTER_TIMEOUT:-1000}"

# A node's process, not yet reaped or not: a zombie counts as gone.
alive() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [[ "$stat" != Z* ]]
}

# Nothing is kept on disk, so the nodes are simply killed: a graceful shutdown of all of them at once
# takes seconds of them waiting on each other.
stop_nodes() {
  [ -d "$dir" ] || return 0
  local pids=()
  for f in "$dir"/*.pid; do
    [ -e "$f" ] && pids+=("$(cat "$f")")
  done
  [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}" 2>/dev/null || true
  for pid in "${pids[@]}"; do
    while alive "$pid"; do sleep 0.01; done
  done
  rm -rf "$dir"
}

case "$cmd" in
  start) ;;
  stop) stop_nodes; exit 0 ;;
  *) echo "usage: scripts/redis-cluster.sh start|stop [N]" >&2; exit 2 ;;
esac
if ! [[ "$masters" =~ ^[0-9]+$ ]] || [ "$masters" -lt 3 ] || [ "$masters" -gt 16 ]; then
  echo "redis-cluster: a cluster needs 3 to 16 masters, not $masters" >&2
  exit 2
fi
command -v redis-server >/dev/null || { echo "redis-cluster: no redis-server (scripts/install-deps.sh)" >&2; exit 1; }

nodes=$((masters * 2))
stop_nodes
mkdir -p "$dir"
ports=()
for i in $(seq 0 $((nodes - 1))); do
  port=$((port0 + i))
  ports+=("$port")
  mkdir -p "$dir/$port"
  redis-server --port "$port" --bind 127.0.0.1 --cluster-enabled yes --cluster-port $((port0 + nodes + i)) \
    --cluster-config-file nodes.conf --cluster-node-timeout "$timeout_ms" \
    --cluster-require-full-coverage no --cluster-replica-validity-factor 0 --repl-diskless-sync-delay 0 --shutdown-timeout 0 \
    --save "" --appendonly no --dir "$dir/$port" --daemonize yes --pidfile "$dir/$port.pid" \
    --logfile "$dir/$port.log" --loglevel warning
done

answers() { redis-cli -p "$1" "${@:2}" 2>/dev/null; }
for port in "${ports[@]}"; do
  for _ in $(seq 250); do
    [ "$(answers "$port" ping)" = PONG ] && break
    sleep 0.02
  done
  [ "$(answers "$port" ping)" = PONG ] || { echo "redis-cluster: node $port did not start" >&2; cat "$dir/$port.log" >&2; stop_nodes; exit 1; }
done

addrs=()
for port in "${ports[@]}"; do addrs+=("127.0.0.1:$port"); done
if ! redis-cli --cluster create "${addrs[@]}" --cluster-replicas 1 --cluster-yes >"$dir/create.log" 2>&1; then
  echo "redis-cluster: redis-cli --cluster create failed:" >&2
  cat "$dir/create.log" >&2
  stop_nodes
  exit 1
fi

# Ready when every node sees the whole map and every replica is in step with its master.
for _ in $(seq 500); do
  ready=1
  for port in "${ports[@]}"; do
    info="$(answers "$port" cluster info)"
    [[ "$info" == *cluster_state:ok* ]] || { ready=""; break; }
    role="$(answers "$port" info replication)"
    if [[ "$role" == *role:slave* ]] && [[ "$role" != *master_link_status:up* ]]; then ready=""; break; fi
  done
  [ -n "$ready" ] && break
  sleep 0.02
done
[ -n "$ready" ] || { echo "redis-cluster: the cluster did not settle" >&2; stop_nodes; exit 1; }
(IFS=,; echo "${addrs[*]}")
