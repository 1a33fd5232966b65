# The X server goes away under the running game: it ends at once with a
# non-zero exit code and one line on stderr, never hangs.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

export SDL_AUDIODRIVER=dummy  # no sound-card noise on stderr
start_xvfb 1024x768
start_game
answer_question Escape
W="$(wait_game_window)"
xdotool mousemove --window "$W" 320 240 click 1 2>/dev/null
sleep 1
kill -KILL "$XVFB_PID"
XVFB_PID=""
wait_game_exit 10
[ "$GAME_RC" != running ] || fail "the game still runs 10 s after its display went away"
[ "$GAME_RC" != 0 ] || fail "the game ended with exit code 0 after losing its display"
[ "$GAME_RC" -lt 128 ] || fail "the game died of signal $((GAME_RC - 128)); stderr: $(cat "$WORK/game.err")"
lines="$(wc -l <"$WORK/game.err")"
[ "$lines" = 1 ] || fail "stderr has $lines lines: $(cat "$WORK/game.err")"
grep -q '^shionagi: .*display' "$WORK/game.err" || fail "the line does not name the display: $(cat "$WORK/game.err")"
echo "display_lost: 1 passed, 0 failed"
