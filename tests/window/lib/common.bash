# Shared by the real-window tests: a private Xvfb, the game started in it,
# the start-up question answered, and cleanup on every exit path.
# Usage: source this file with GAME_DIR set, then call the functions.

set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROBE="$HERE/x11_probe.py"
XVFB_PID=""
GAME_PID=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A core file the game left in its folder while this script ran, as its
# threads' stacks on stderr: without it a crash in a test run is one line
# from the shell. (Where the system pipes cores elsewhere, there is none.)
report_core() {
  local core
  [ -n "${GAME_DIR:-}" ] && [ -d "${WORK:-}" ] || return 0
  for core in "$GAME_DIR"/core "$GAME_DIR"/core.[0-9]*; do
    [ -f "$core" ] && [ "$core" -nt "$WORK" ] || continue
    echo "the game left $core; its threads' stacks:" >&2
    if command -v gdb >/dev/null; then
      # The crashing thread first: a test log may show only its start.
      gdb -batch -nx -ex 'bt 25' -ex 'thread apply all bt 12' "$GAME_DIR/shionagi" "$core" 2>&1 |
        grep -v -e '^\[New LWP' -e '^warning:' -e '^$' >&2 || true
    else
      echo "(no gdb here to read it)" >&2
    fi
    rm -f "$core"
  done
}

cleanup() {
  report_core
  if [ -n "$GAME_PID" ]; then
    pkill -KILL -P "$GAME_PID" 2>/dev/null || true
    kill -KILL "$GAME_PID" 2>/dev/null || true
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
}
trap cleanup EXIT

WORK="$(mktemp -d)"
# The game keeps its settings and the lines read under these: the tests never
# touch the player's own.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"

# Starts Xvfb with the given screen size on a free display; sets DISPLAY.
# -noreset: by default the server resets whenever its last client leaves, and
# a connection made during the reset fails; the game opens the display several
# times in a row (the start-up question, then its window), so it could start
# without the question or without a display.
start_xvfb() {
  local size="$1" n holder
  for n in $(seq 91 140); do
    if [ -e "/tmp/.X$n-lock" ]; then
      # A lock whose server has died (killed, or its machine reset) is no
      # one's: Xvfb takes such a display over itself.
      holder="$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null || true)"
      [ -z "$holder" ] || kill -0 "$holder" 2>/dev/null && continue
    elif [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      if xdpyinfo >/dev/null 2>&1; then return 0; fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.2
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  fail "no Xvfb display could be started"
}

# Starts the game in the background from its own folder; stderr to a file.
# A crash may leave a core file there (see report_core).
start_game() {
  (cd "$GAME_DIR" && { ulimit -S -c unlimited 2>/dev/null || true; } &&
    exec timeout -s KILL 120 ./shionagi >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
}

# Runs a condition command until it succeeds, for up to $2 seconds of the
# clock (a screenshot and its reading can take a good part of a second).
poll() {
  local cmd="$1" end=$((SECONDS + $2))
  until eval "$cmd"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Whether a number is at least (ge), at most (le) or below (lt) a bound.
ge() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a >= b)}'; }
le() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a <= b)}'; }
lt() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a < b)}'; }

# A press at (x, y) long enough for a slow frame to see the button held;
# `move` is the script's own (its window's or the screen's coordinates).
click() {
  move "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

# Waits up to $2 seconds (default 15) for a condition command to succeed.
wait_for() {
  local cmd="$1" limit="${2:-15}" i
  for i in $(seq $((limit * 5))); do
    if eval "$cmd"; then return 0; fi
    sleep 0.2
  done
  return 1
}

question_window() {
  xwininfo -root -tree 2>/dev/null | grep '"起動オプション"' | awk '{print $1}' | head -n1
}

# Answers the start-up question with a key: Return (Yes) or Escape (No).
answer_question() {
  local key="$1" w=""
  wait_for '[ -n "$(question_window)" ]' 15 || fail "the start-up question never appeared"
  w="$(question_window)"
  sleep 0.3  # let the box map and take the keyboard
  xdotool key --window "$w" "$key"
}

# The game's top-level window id, once mapped. GAME_PID is the timeout
# guard; the window carries the pid of the game under it.
game_window() {
  local pid
  pid="$(pgrep -P "$GAME_PID" 2>/dev/null | head -n1)"
  [ -n "$pid" ] || return 0
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1
}

wait_game_window() {
  wait_for '[ -n "$(game_window)" ]' 20 || fail "the game window never appeared; stderr: $(cat "$WORK/game.err")"
  game_window
}

# Width and height of a window's client area, as "W H".
window_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

window_title() {
  xwininfo -id "$1" | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p'
}

# Waits up to $1 seconds for the game to end; sets GAME_RC to its exit code,
# or to "running" when it did not end.
wait_game_exit() {
  local limit="${1:-15}" i
  GAME_RC=running
  for i in $(seq $((limit * 5))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      GAME_RC=0
      wait "$GAME_PID" || GAME_RC=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.2
  done
}

# Waits for window $1 to show the title logo ($2, a copy of img/title.png) at
# (100, 100), then closes the window; the game must end with exit code 0.
# The first frames may be slow.
expect_title_then_close() {
  local geometry cover="" drawn=0
  geometry="$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {printf "640x480+%d+%d", x, y}')"
  for _ in $(seq 40); do
    import -window root -crop "$geometry" +repage -depth 8 "rgb:$WORK/title.rgb"
    cover="$(python3 "$HERE/picture.py" cover "$WORK/title.rgb" 100 100 "$2")"
    if awk -v c="$cover" 'BEGIN {exit !(c >= 0.95)}'; then drawn=1; break; fi
    sleep 0.5
  done
  [ "$drawn" = 1 ] || fail "the game never drew the title (logo cover $cover); stderr: $(cat "$WORK/game.err")"
  python3 "$PROBE" close "$1"
  wait_game_exit 15
  [ "$GAME_RC" = 0 ] || fail "closing gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
}
