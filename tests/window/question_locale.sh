# The start-up question under locales that are not UTF-8 (or not installed):
# the box still shows its text and both buttons, and a mouse click on いいえ
# answers it, so the game opens its 640 x 480 window.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

passed=0
for setting in "LC_ALL=C" "LANG=" "LANG=xx_YY.UTF-8"; do
  start_xvfb 1024x768
  (cd "$GAME_DIR" && exec env -u LANG -u LC_ALL -u LC_CTYPE $setting \
    timeout -s KILL 60 ./shionagi >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
  wait_for '[ -n "$(question_window)" ]' 15 || fail "$setting: the start-up question never appeared"
  box="$(question_window)"
  sleep 0.5
  # Text and button labels are the light pixels; an empty box has none.
  light="$(import -window "$box" png:- | convert - -colorspace gray -threshold 70% -format '%[fx:mean]' info:)"
  python3 -c "import sys; sys.exit(0 if $light > 0.01 else 1)" ||
    fail "$setting: the question box shows no text (light share $light)"
  # いいえ is the right-hand button of the two, in the lower part of the box.
  read -r bw bh <<<"$(window_size "$box")"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove $((X + bw * 66 / 100)) $((Y + bh * 77 / 100)) click 1 2>/dev/null
  W="$(wait_game_window)"
  size="$(window_size "$W")"
  [ "$size" = "640 480" ] || fail "$setting: the click did not answer No (client area $size)"
  kill -TERM "$(pgrep -P "$GAME_PID")"
  wait_game_exit 15
  [ "$GAME_RC" = 0 ] || fail "$setting: exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  passed=$((passed + 1))
done
echo "question_locale: $passed passed, 0 failed"
