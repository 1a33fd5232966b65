# Full-screen start: the question answered Yes covers the whole screen at the
# screen's own resolution, and the 4:3 picture is centred between black bars
# on a wider screen.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

start_xvfb 1280x768
start_game
answer_question Return
W="$(wait_game_window)"

wait_for '[ "$(window_size "$W")" = "1280 768" ]' 5 || fail "window is $(window_size "$W"), not the 1280 x 768 screen"
origin="$(xwininfo -id "$W" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')"
[ "$origin" = "0 0" ] || fail "window starts at $origin, not at the screen's corner"

# 640 x 480 scaled to 768 rows is 1024 wide: 128-pixel bars either side.
# The first frame at 1.6 times the size reads the denser pictures, which on
# a busy machine can take a while: the screen is looked at until it shows.
shows_picture() {
  import -window root "$WORK/shot.png"
  picture="$(convert "$WORK/shot.png" -crop 1000x740+140+14 +repage -format '%[fx:mean]' info:)"
  awk -v p="$picture" 'BEGIN {exit !(p > 0.05)}'
}
sleep 1.5
wait_for shows_picture 15 || true
bar="$(convert "$WORK/shot.png" -crop 120x768+0+0 +repage -format '%[fx:maxima]' info:)"
bar_right="$(convert "$WORK/shot.png" -crop 120x768+1160+0 +repage -format '%[fx:maxima]' info:)"
awk -v b="$bar" -v r="$bar_right" 'BEGIN {exit !(b == 0 && r == 0)}' || fail "the side bars are not black ($bar, $bar_right)"
awk -v p="$picture" 'BEGIN {exit !(p > 0.05)}' || fail "nothing drawn in the picture area (mean $picture)"

pkill -TERM -P "$GAME_PID"
wait_game_exit 15
[ "$GAME_RC" = 0 ] || fail "SIGTERM gave exit code $GAME_RC"
echo "window_fullscreen: 1 passed, 0 failed"
