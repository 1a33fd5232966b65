# Full screen at any time, in a real window: F11 and Alt + Enter switch a game
# started in a window to the whole screen and back, and so does the pause
# menu's 全画面 row, clicked with the mouse. The menu leaves the picture of the
# scene under it and the window closes cleanly after.
#
# Screenshots pause and pause_fullscreen are left as PNG files in
# SHIONAGI_SCREENSHOT_DIR when it is set.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

start_xvfb 1024x768
start_game
answer_question Escape
W="$(wait_game_window)"
wait_for '[ "$(window_size "$W")" = "640 480" ]' 10 || fail "the window is $(window_size "$W"), not 640 x 480"

# Keys go to the window under the pointer (no window manager here). A press
# is held for a few frames, as fingers do.
xdotool mousemove --window "$W" 320 240
sleep 2
press() {
  xdotool keydown "$@"
  sleep 0.3
  xdotool keyup "$@"
}
expect_size() {
  WANTED="$1"
  wait_for '[ "$(window_size "$W")" = "$WANTED" ]' 10 || fail "$2 (the window is $(window_size "$W"))"
  sleep 1  # a player's pace: the game has drawn the new size before the next key
}
shot() {
  [ -n "${SHIONAGI_SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$SHIONAGI_SCREENSHOT_DIR"
  import -window root "$SHIONAGI_SCREENSHOT_DIR/$1.png"
}

press F11
expect_size "1024 768" "F11 did not fill the screen"
press F11
expect_size "640 480" "F11 again did not give the window back"
press alt+Return
expect_size "1024 768" "Alt + Enter did not fill the screen"
press alt+Return
expect_size "640 480" "Alt + Enter again did not give the window back"

# Taps shorter than a frame, as remote desktops and macro keys send them: the
# press and the release back to back. Each one counts.
for _ in 1 2; do
  xdotool key --delay 0 F11
  expect_size "1024 768" "a quick tap of F11 did not fill the screen"
  xdotool key --delay 0 F11
  expect_size "640 480" "a quick tap of F11 did not give the window back"
done

# The pause menu: Escape opens it over the title; its third row is 全画面.
press Escape
sleep 1
shot pause
geometry="$(xwininfo -id "$W" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
  END {printf "1x1+%d+%d", x + 320, y + 400}')"
panel="$(import -window root -crop "$geometry" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}')"
[ "$panel" != "" ] || fail "no pixel read"
# The light panel (#f7fdff) stands where the title's buttons were.
r=$((16#${panel:1:2})) g=$((16#${panel:3:2})) b=$((16#${panel:5:2}))
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "the pause menu is not shown (pixel $panel)"

# Rows from y 112, 40 pixels apart (menu/pause_menu.h).
xdotool mousemove --window "$W" 200 $((112 + 2 * 40 + 10))
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
expect_size "1024 768" "the menu's 全画面 row did not fill the screen"
sleep 1
shot pause_fullscreen
press Escape
press F11
expect_size "640 480" "F11 did not give the window back after the menu"

python3 "$PROBE" close "$W"
wait_game_exit 15
[ "$GAME_RC" = 0 ] || fail "closing gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
! grep -q '^shionagi:' "$WORK/game.err" || fail "the game said: $(grep '^shionagi:' "$WORK/game.err")"
echo "window_toggle: 1 passed, 0 failed"
