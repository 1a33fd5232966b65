#!/usr/bin/env bash
# The browser tests (tests/web/browser_test.mjs, page_test.mjs) against build-web/site, with
# the desktop build's replay tool (build/game) for the pictures to match,
# drawn in a private Xvfb as the real-window tests draw theirs.
# puppeteer-core comes from npm as package-lock.json pins it; it downloads no
# browser and drives Debian's chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
site=$(cd "${1:-$root/build-web/site}" && pwd)
GAME_DIR=$(cd "${2:-$root/build/game}" && pwd)
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
# Xvfb, a scratch folder ($WORK) and their cleanup on every exit path.
source "$root/tests/window/lib/common.bash"
start_xvfb 1024x768
node "$root/tests/web/browser_test.mjs" "$site" "$GAME_DIR" "$WORK"
# The page around the game: failures said, the server, the cache and the
# worker, a hidden tab, two tabs (tests/web/page_test.mjs).
node "$root/tests/web/page_test.mjs" "$site" "$WORK"
