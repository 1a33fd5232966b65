# The same frames on both builds: the replay tool of the Windows build under
# Wine and the Linux build's draw one scripted route frame by frame (the
# title, the introduction, a story step, the first battle, a drag on its
# board) with the same seed, and their pictures of the same frames must
# match within the tolerance the browser's match uses. The pictures of the
# exe itself, played by hand, are wine_play.sh's.
# Usage: replay_frames.sh WINDOWS-GAME-DIR LINUX-GAME-DIR
WIN_DIR="$(cd "$1" && pwd)"
GAME_DIR="$(cd "$2" && pwd)"
source "$(dirname "$0")/../window/lib/common.bash"
source "$(dirname "$0")/../../tools/windows/wine-env.sh"

# The route as the browser's match plays it: the title, single play, the
# octopus, clicks through the first story until its battle begins.
python3 - "$WORK/base.txt" <<'PY'
import sys
ev = ["1 move 600 20", "60 move 160 360", "70 down L", "72 up L", "130 move 174 400",
      "140 down L", "142 up L", "190 move 320 400", "200 down L", "202 up L"]
for f in range(260, 2400, 16):
    ev += [f"{f} move 320 240", f"{f + 1} down L", f"{f + 3} up L"]
open(sys.argv[1], "w").write("\n".join(ev) + "\n")
PY
(cd "$GAME_DIR" && ./shionagi-replay --seed 1 --input "$WORK/base.txt" --frames 2400 \
  --trace state >"$WORK/probe.jsonl")
# The script up to the click that starts the battle, then a drag along the
# top row; the frames to picture.
read -r frames shots <<<"$(python3 - "$WORK/probe.jsonl" "$WORK/base.txt" "$WORK/route.txt" <<'PY'
import json, sys
states = [json.loads(l) for l in open(sys.argv[1])]
story = next(s["frame"] for s in states if s["scene"] == 2)
battle = next(s["frame"] for s in states if s["scene"] == 8)
lines = [l for l in open(sys.argv[2]).read().split("\n") if l]
last_down = max(int(l.split()[0]) for l in lines if l.split()[1] == "down" and int(l.split()[0]) < battle)
kept = [l for l in lines if int(l.split()[0]) <= last_down + 2]
drag = battle + 300
cell = lambda c: (30 + 50 * c + 25, 175)
kept += [f"{drag} move {cell(0)[0]} 175", f"{drag + 1} down L", f"{drag + 4} move {cell(1)[0]} 175",
         f"{drag + 8} move {cell(2)[0]} 175", f"{drag + 30} up L"]
open(sys.argv[3], "w").write("\n".join(kept) + "\n")
shots = {"title": 50, "character": 180, "story": story + 120, "battle": battle + 240,
         "drag": drag + 20, "dropped": drag + 32}
print(drag + 40, ",".join(f"{k}:{v}" for k, v in shots.items()))
PY
)"
linux_args=() windows_args=()
win_work='Z:'"${WORK//\//\\}"
for s in ${shots//,/ }; do
  linux_args+=(--shot "${s#*:}:$WORK/linux-${s%%:*}.png")
  windows_args+=(--shot "${s#*:}:$win_work\\windows-${s%%:*}.png")
done

start_xvfb 1024x768
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p10 2>/dev/null || true
(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy ./shionagi-replay --backend sdl --uncapped --seed 1 \
  --input "$WORK/route.txt" --frames "$frames" --trace state "${linux_args[@]}" >/dev/null)
(cd "$WIN_DIR" && SDL_AUDIODRIVER=dummy wine64 ./shionagi-replay.exe --backend sdl --uncapped \
  --seed 1 --input "$win_work\\route.txt" --frames "$frames" --trace state "${windows_args[@]}" \
  >/dev/null)

failed=0
for s in ${shots//,/ }; do
  name=${s%%:*}
  [ -f "$WORK/windows-$name.png" ] || fail "the Windows build pictured no frame ${s#*:} ($name)"
  [ -f "$WORK/linux-$name.png" ] || fail "the Linux build pictured no frame ${s#*:} ($name)"
  out="$(compare -metric AE -fuzz 10% "$WORK/windows-$name.png" "$WORK/linux-$name.png" null: 2>&1 || true)"
  [[ "${out%% *}" =~ ^[0-9.e+]+$ ]] || fail "compare could not match the $name pictures: $out"
  d="$(awk -v n="${out%% *}" 'BEGIN {printf "%.4f", n / (640 * 480)}')"
  if awk -v d="$d" 'BEGIN {exit !(d <= 0.01)}'; then
    echo "replay_frames: $name (frame ${s#*:}): $d of the pixels differ"
  else
    echo "FAIL: $name (frame ${s#*:}): $d of the pixels differ from Linux's" >&2
    failed=1
  fi
  [ -z "${SHIONAGI_SCREENSHOT_DIR:-}" ] || { mkdir -p "$SHIONAGI_SCREENSHOT_DIR" &&
    cp "$WORK/windows-$name.png" "$SHIONAGI_SCREENSHOT_DIR/replay-windows-$name.png"; }
done
[ "$failed" = 0 ] || exit 1
echo "replay_frames: passed"
