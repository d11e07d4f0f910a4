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

# Compressed copies beside the files for skrumble-board --web, which sends them to browsers that take
# them: gzip always, brotli where Debian's compressor is installed.
for f in build/web/*.html build/web/*.js build/web/*.wasm build/web/*.ttf build/web/*.json build/web/*.svg; do
  [ -f "$f" ] || continue
  gzip -9 -n -k -f "$f"
  if command -v brotli >/dev/null 2>&1; then brotli -q 11 -k -f "$f"; fi
done
