#!/usr/bin/env bash
# How sharp the game is full screen on a 1920 x 1080 display, against its own
# art: the character screen with the Wooper's description up, a 700 x 260
# crop of its text rows grabbed from the screen, and the same crop of the
# pictures' SVG sources (backdrop, window, profile) rendered by rsvg at the
# screen's scale of 2.25. The figure is the standard deviation of the
# Laplacian of the crop's grey levels; the ratio game / sources is printed.
# Usage: tools/bench/sharpness.sh GAME_DIR [OUT_PREFIX]
# OUT_PREFIX.game.png and OUT_PREFIX.svg.png keep the two crops.
set -euo pipefail

GAME_DIR="$(cd "$1" && pwd)"
PREFIX="${2:-}"
BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ASSETS="$BENCH_DIR/../../assets/img/ui"
source "$BENCH_DIR/../../tests/window/lib/common.bash"
start_xvfb 1920x1080
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The description box is the window picture at (0, 100); the crop starts 30
# logical pixels into it (67.5 device pixels: 68), on the 240-pixel bar's right.
CROP="700x260+$((240 + 68))+$((225 + 68))"

echo "1 move 430 380" >"$WORK/hover.txt"
(cd "$GAME_DIR" && exec timeout -s KILL 120 ./shionagi-replay --backend sdl --answer yes \
  --scene 1 --frames 100000 --input "$WORK/hover.txt" >/dev/null 2>"$WORK/game.err") &
GAME_PID=$!
# Long enough for the scene to be up and still whatever the machine's load.
sleep "${SHARPNESS_WAIT:-8}"
import -window root "$WORK/screen.png"
kill "$GAME_PID" 2>/dev/null || true
wait "$GAME_PID" 2>/dev/null || true
convert "$WORK/screen.png" -crop "$CROP" +repage "$WORK/game.png"

# The sources at 2.25: the backdrop under the window under the profile, on
# the same 1440 x 1080 picture, cropped at the same place.
for svg in background_game window wooperex; do
  rsvg-convert --zoom 2.25 -o "$WORK/$svg.png" "$ASSETS/$svg.svg"
done
convert "$WORK/background_game.png" \( "$WORK/window.png" "$WORK/wooperex.png" -background none \
  -flatten \) -geometry +0+225 -composite -crop "700x260+68+293" +repage "$WORK/svg.png"

laplacian() {
  convert "$1" -colorspace gray -depth 8 pgm:- | python3 -c '
import statistics, sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:  # P5, width, height, maxval
    while data[at:at + 1].isspace():
        at += 1
    end = at
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[at:end])
    at = end
w, h = int(fields[1]), int(fields[2])
px = data[at + 1:at + 1 + w * h]
lap = [px[i - w] + px[i + w] + px[i - 1] + px[i + 1] - 4 * px[i]
       for y in range(1, h - 1) for i in range(y * w + 1, y * w + w - 1)]
print(f"{statistics.pstdev(lap):.1f}")'
}
game="$(laplacian "$WORK/game.png")"
svg="$(laplacian "$WORK/svg.png")"
echo "sharpness (std dev of the Laplacian): game $game, sources at 2.25x $svg," \
  "ratio $(python3 -c "print(f'{$game / $svg:.2f}')")"
if [ -n "$PREFIX" ]; then
  cp "$WORK/game.png" "$PREFIX.game.png"
  cp "$WORK/svg.png" "$PREFIX.svg.png"
fi
