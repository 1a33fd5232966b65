#!/usr/bin/env bash
# Frame timing of the Windows build under Wine against the Linux build, in
# one private Xvfb, one after the other: the replay tool of each plays the
# same scripted frames of a route (title, introduction, prologue, the first
# battle with its drags), paced as the game is, and reports its present
# intervals (tools/replay/frame_timing.h). Not part of any test: the figures
# depend on the machine. Prints both JSON lines, then the share of intervals
# over 20 ms of each.
# Usage: frame-timing.sh [FRAMES]   (after make windows-test and make build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
frames=${1:-2400}
GAME_DIR=$root/build/game
source "$root/tests/window/lib/common.bash"
source "$root/tools/windows/wine-env.sh"
win=$root/build-windows/build/game
script=$root/tests/web/route-1.script
seed=$(sed -n 's/^# seed \([0-9]*\)/\1/p' "$script")
start_xvfb 1024x768
wineserver -p10 || true
trap 'wineserver -k || true; cleanup' EXIT
(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy ./shionagi-replay --backend sdl --seed "$seed" \
  --input "$script" --frames "$frames" --trace state --timing "$WORK/linux.json" >/dev/null)
cp "$script" "$WORK/route.script"
(cd "$win" && SDL_AUDIODRIVER=dummy wine64 ./shionagi-replay.exe --backend sdl --seed "$seed" \
  --input 'Z:'"${WORK//\//\\}"'\route.script' --frames "$frames" --trace state \
  --timing 'Z:'"${WORK//\//\\}"'\windows.json' >/dev/null)
for side in linux windows; do
  python3 - "$side" "$WORK/$side.json" <<'PY'
import json, sys
run = json.load(open(sys.argv[2]))["run"]
late = run["intervalsOver20ms"] / max(run["intervals"], 1) * 100
print(f"{sys.argv[1]}: {run['frames']} frames, {run['intervals']} intervals, "
      f"{late:.2f} % over 20 ms, CPU {run['cpuMsPerFrame']:.2f} ms/frame")
PY
done
