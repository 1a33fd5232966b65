#!/usr/bin/env bash
# The browser tests (tests/web/browser_test.mjs) against build-web/site, with
# the desktop build's replay tool (build/game) for the pictures to match.
# puppeteer-core comes from npm as package-lock.json pins it; it downloads no
# browser and drives Debian's chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
site=${1:-$root/build-web/site}
game=${2:-$root/build/game}
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$root/tests/web/browser_test.mjs" "$site" "$game" "$work"
