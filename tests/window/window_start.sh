# Windowed start: the question answered No opens a 640 x 480 window titled
# シオナギ, the system cursor is hidden over it, and closing the window ends
# the game with exit code 0.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

start_xvfb 1024x768
start_game
answer_question Escape
W="$(wait_game_window)"

title="$(window_title "$W")"
[ "$title" = "シオナギ" ] || fail "window title is '$title'"
size="$(window_size "$W")"
[ "$size" = "640 480" ] || fail "client area is $size, not 640 480"

# The probe must see a cursor where the game has no say (the bare root
# window), or "blank" over the game would prove nothing.
xdotool mousemove 5 5
wait_for '[ "$(python3 "$PROBE" cursor)" = visible ]' 5 || fail "no cursor visible over the root window"
xdotool mousemove --window "$W" 320 240
wait_for '[ "$(python3 "$PROBE" cursor)" = blank ]' 5 || fail "the system cursor shows over the game window"

python3 "$PROBE" close "$W"
wait_game_exit 15
[ "$GAME_RC" = 0 ] || fail "closing the window gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
grep -q 'cannot start' "$WORK/game.err" && fail "start-up failure reported: $(cat "$WORK/game.err")"
echo "window_start: 1 passed, 0 failed"
