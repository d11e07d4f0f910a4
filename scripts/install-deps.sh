#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test the game and its leaderboard service.
#   scripts/install-deps.sh          the desktop game, the service and their tests
#   scripts/install-deps.sh web      also the web build (Emscripten, stb, toml++)
#   scripts/install-deps.sh browser  also the browser test (Node, npm, Chromium)
set -euo pipefail
packages=(build-essential clang cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libcurl4-openssl-dev nlohmann-json3-dev libtomlplusplus-dev libstb-dev zlib1g-dev
  libgtest-dev googletest
  libboost-dev libssl-dev libsqlite3-dev libhiredis-dev redis-server redis-tools wrk openssl curl nginx-light brotli)
for group in "$@"; do
  case "$group" in
    # Emscripten's optimiser runs on Node and needs Debian's acorn module.
    web)
      packages+=(emscripten node-acorn libstb-dev libtomlplusplus-dev fonttools webp)
      command -v node >/dev/null 2>&1 || packages+=(nodejs) ;;
    # Node's own builds bring their npm, which Debian's npm package would clash with.
    browser)
      packages+=(chromium)
      command -v node >/dev/null 2>&1 || packages+=(nodejs)
      command -v npm >/dev/null 2>&1 || packages+=(npm) ;;
    *) echo "install-deps: unknown group $group" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
