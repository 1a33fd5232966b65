#!/usr/bin/env bash
# The browser build: the libraries (once), then the game and its data into
# build-web/site/, a static site: index.html, shionagi.js, shionagi.wasm,
# shionagi.data, the icon and the font's licence.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-web
# Emscripten's optimiser runs on node and needs Debian's node modules, which
# a node that is not Debian's own does not look for.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

bash "$root/tools/web/build-sysroot.sh" "$out/sysroot"
if [ ! -f "$out/game/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DSHIONAGI_BUILD_TESTS=OFF \
    -DSHIONAGI_WERROR="${SHIONAGI_WERROR:-OFF}" \
    -DSHIONAGI_WEB_SYSROOT="$out/sysroot" -DSHIONAGI_WEB_SITE_DIR="$out/site" \
    -DCMAKE_FIND_ROOT_PATH="$out/sysroot" -DCMAKE_PREFIX_PATH="$out/sysroot"
fi
cmake --build "$out/game" -j "${JOBS:-2}"
echo "The browser build is in $out/site (make web-serve to play it)."
