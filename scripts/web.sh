#!/usr/bin/env bash
# Installs what is missing and builds the web version into build/web/: index.html, skrumble.js,
# skrumble.wasm, the font, the icons, the manifest and the service worker. Debian's Emscripten
# ships its system libraries prebuilt and the build uses none of its ports, so nothing is
# downloaded. The icons are the game's own drawing, rendered by the desktop build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-obj
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKRUMBLE_TESTS=OFF >/dev/null
cmake --build build/release --target skrumble
for s in 192 512; do
  build/release/skrumble --capture icon --size "${s}x${s}" --out "build/web/icon-$s.png"
  build/release/skrumble --capture icon_maskable --size "${s}x${s}" --out "build/web/icon-maskable-$s.png"
done
# The tab's icon: the browser fetches it on a first visit, so it is small.
build/release/skrumble --capture icon --size 32x32 --out build/web/icon-32.png
# A first visit shows the new player's title as a picture, its PLAY tappable, while the module is
# still on its way: half the view's pixels, as WebP, some 25 kB.
build/release/skrumble --capture first_title --out build/web-obj/first-title.png --buttons build/web-obj/first-title.json
cwebp -quiet -q 60 -resize 360 640 build/web-obj/first-title.png -o build/web/first-title.webp
# The page draws only the characters the game's texts hold: printable ASCII and whatever else the
# sources spell out, so a new text in another script still finds its glyphs.
extra="$(grep -rhoP '[^\x00-\x7F]' src | sort -u | tr -d '\n' || true)"
pyftsubset fonts/PatrickHand-Regular.ttf --unicodes=U+0020-007E --text="$extra" --no-hinting \
  --output-file=build/web/PatrickHand-Regular.ttf
# Last: the worker's build name covers every file above.
node src/platform/web/stamp.mjs build/web src/content/palette.h build/web-obj/first-title.json
echo "web: built $(cd build/web && ls | tr '\n' ' ')in build/web"

# Compressed copies beside the files for skrumble-board --web, which sends them to browsers that take
# them: gzip always, brotli where Debian's compressor is installed.
for f in build/web/*.html build/web/*.js build/web/*.wasm build/web/*.ttf build/web/*.json build/web/*.svg; do
  [ -f "$f" ] || continue
  gzip -9 -n -k -f "$f"
  if command -v brotli >/dev/null 2>&1; then brotli -q 11 -k -f "$f"; fi
done
