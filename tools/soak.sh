#!/usr/bin/env bash
# A long session in a real window: the game under Xvfb, random clicks, drags
# and the return-to-title chord for SOAK_MINUTES (default 15). Every 30 s it
# prints the game's resident memory, open descriptors and threads; at the end,
# the growth after the first two minutes, which must stay under
# SOAK_LIMIT_KIB (default 2048). Resident memory moves between two levels
# some 13 MB apart with the screen in play (a looping tune is held decoded on
# the title and in the story), so a single sample or a median says more about
# the screen than about growth: the lowest and the highest sample of the
# second half of the run are compared with those of minutes 2 to 5, and both
# must stay under the limit.
# Usage: tools/soak.sh [GAME_DIR]   (default build/game)
set -euo pipefail

GAME_DIR="$(cd "${1:-build/game}" && pwd)"
MINUTES="${SOAK_MINUTES:-15}"
LIMIT_KIB="${SOAK_LIMIT_KIB:-2048}"
# A private Xvfb, WORK and the clean-up on every exit path, as the window tests have them.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/lib/common.bash"
start_xvfb 1024x768

# Without a sound card the dummy driver still runs the mixer.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
(cd "$GAME_DIR" && exec ./shionagi >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!

box=""
for _ in $(seq 75); do
  box="$(xwininfo -root -tree 2>/dev/null | grep '"起動オプション"' | awk '{print $1}' | head -n1 || true)"
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || { echo "soak: the start-up question never appeared" >&2; exit 1; }
sleep 0.3
xdotool key --window "$box" Escape 2>/dev/null

W=""
for _ in $(seq 100); do
  W="$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n1 || true)"
  [ -n "$W" ] && break
  sleep 0.2
done
[ -n "$W" ] || { echo "soak: the game window never appeared" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$W")"  # X, Y of the client area

sample() {
  local rss fds threads
  rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status")"
  fds="$(find "/proc/$GAME_PID/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)"
  threads="$(find "/proc/$GAME_PID/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)"
  echo "$rss $fds $threads"
}

echo "soak: ${MINUTES} min, game pid $GAME_PID"
printf '%8s %10s %5s %8s\n' seconds rss_kib fds threads
start=$SECONDS
next=0
RANDOM=12345
while :; do
  t=$((SECONDS - start))
  if [ "$t" -ge "$next" ]; then
    kill -0 "$GAME_PID" 2>/dev/null || { echo "soak: the game ended; stderr: $(cat "$WORK/game.err")" >&2; exit 1; }
    read -r rss fds threads <<<"$(sample)"
    printf '%8d %10d %5d %8d\n' "$t" "$rss" "$fds" "$threads"
    echo "$t $rss" >>"$WORK/rss"
    next=$((next + 30))
  fi
  [ "$t" -ge $((MINUTES * 60)) ] && break
  x=$((X + RANDOM % 640)) y=$((Y + RANDOM % 480))
  case $((RANDOM % 10)) in
    0 | 1 | 2)  # a drag across the board area
      xdotool mousemove "$x" "$y" mousedown 1
      for _ in 1 2 3 4; do
        xdotool mousemove "$((X + RANDOM % 640))" "$((Y + RANDOM % 480))"
        sleep 0.05
      done
      xdotool mouseup 1 ;;
    3)  # back to the title now and then
      [ $((RANDOM % 8)) -eq 0 ] && xdotool keydown e keydown s keydown c sleep 0.2 keyup c keyup s keyup e ;;
    *) xdotool mousemove "$x" "$y" click 1 ;;
  esac
  sleep 0.05
done

kill -TERM "$GAME_PID"
rc=0
wait "$GAME_PID" || rc=$?
GAME_PID=""
# The lowest and highest sample of a window of the run, as "LOW HIGH".
range_of() {
  awk -v from="$1" -v to="$2" '$1 >= from && $1 <= to {
    if (n++ == 0 || $2 < lo) lo = $2
    if (n == 1 || $2 > hi) hi = $2
  } END { print (n ? lo " " hi : "0 0") }' "$WORK/rss"
}
read -r early_low early_high <<<"$(range_of 120 300)"
read -r late_low late_high <<<"$(range_of $((MINUTES * 30)) $((MINUTES * 60)))"
if [ "$MINUTES" -lt 10 ] || [ "$early_low" -eq 0 ]; then
  echo "soak: too short to judge growth (needs 10 minutes or more)"
  early_low=$late_low early_high=$late_high
fi
low_growth=$((late_low - early_low))
high_growth=$((late_high - early_high))
growth=$((low_growth > high_growth ? low_growth : high_growth))
echo "soak: lowest sample ${early_low} -> ${late_low} KiB, highest ${early_high} -> ${late_high} KiB"
echo "soak: growth after the first two minutes: ${growth} KiB (limit ${LIMIT_KIB} KiB); exit code $rc"
[ -s "$WORK/game.err" ] && echo "soak: stderr: $(cat "$WORK/game.err")"
[ "$rc" -eq 0 ] || exit 1
[ "$growth" -lt "$LIMIT_KIB" ]
