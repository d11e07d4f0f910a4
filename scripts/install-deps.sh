#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test the game and its leaderboard service.
set -euo pipefail
packages=(build-essential clang cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libcurl4-openssl-dev nlohmann-json3-dev libtomlplusplus-dev libstb-dev
  libgtest-dev googletest
  libboost-dev libssl-dev libsqlite3-dev libhiredis-dev redis-server wrk openssl curl)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
