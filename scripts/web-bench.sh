#!/usr/bin/env bash
# Benches the web build on a phone's budget beside the desktop: the desktop's --bench of one seeded
# autopilot round, then the page's ?bench of the same round in headless Chromium, plain and with the
# CPU slowed 4x, with the ratios; then a first visit on a slowed CPU and a slow mobile network, timed
# to the first drawn title, and the compressed bytes it was sent.
#
#   bash scripts/web-bench.sh [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
bash scripts/web.sh >/dev/null
scripts/install-deps.sh browser
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The machine's load, printed beside the figures: a shared machine moves them.
say_load() { echo "load average (1, 5, 15 min) $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }
say_load before
# web.sh has built the Release desktop game beside the page.
build/release/skrumble --headless --bench --autopilot --seed "$seed" --rounds 1 --data-dir "$work" >"$work/desktop.json"
node tests/web/bench.mjs build/web "$seed" "$work/desktop.json"
say_load after
