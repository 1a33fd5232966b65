# Without any display the game cannot start: it ends with exit code 255 (-1)
# and names the cause in exactly one line on stderr.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

rc=0
(cd "$GAME_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  timeout -s KILL 30 ./shionagi >"$WORK/out" 2>"$WORK/err") || rc=$?
[ "$rc" = 255 ] || fail "exit code $rc, not 255; stderr: $(cat "$WORK/err")"
lines="$(wc -l <"$WORK/err")"
[ "$lines" = 1 ] || fail "stderr has $lines lines: $(cat "$WORK/err")"
grep -qi 'display' "$WORK/err" || fail "the line does not name the display: $(cat "$WORK/err")"
echo "no_display: 1 passed, 0 failed"
