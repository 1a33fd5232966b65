#!/usr/bin/env bash
# The Windows build's tests under Wine: the unit and scene tests as Windows
# programs (ctest through the cross-compiling emulator), then the zip's exe
# played in a private Xvfb against the Linux build's screens (build/game), and
# the replay tool of each drawing the same frames of a route alike.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-windows
SHIONAGI_WINDOWS_TESTS=ON bash "$root/tools/windows/build.sh"
source "$root/tools/windows/wine-env.sh"
# One Wine server for the whole run: each program then starts at once. Its
# services start with the first program and outlive it; started here, they
# hold no pipe of ctest's open (ctest would wait for them to end).
wineserver -p10 || true
wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k || true' EXIT
ctest --test-dir "$out/build" -j "${JOBS:-2}" --output-on-failure
zip=$(ls -t "$out"/shionagi-*-windows-x64.zip | head -n1)
bash "$root/tests/windows/wine_play.sh" "$zip" "${1:-$root/build/game}"
bash "$root/tests/windows/replay_frames.sh" "$out/build/game" "${1:-$root/build/game}"
