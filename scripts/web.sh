#!/usr/bin/env bash
# Installs what is missing and builds the web version into build/web/: index.html, skrumble.js,
# skrumble.wasm and the font. Debian's Emscripten ships its system libraries prebuilt and the
# build uses none of its ports, so nothing is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-obj
echo "web: built $(cd build/web && ls | tr '\n' ' ')in build/web"
