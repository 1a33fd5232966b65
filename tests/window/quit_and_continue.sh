# 終了 and つづきから in a real window: started into the prologue, the game is
# quit from the menu (Escape, Down, Enter) with exit code 0 and the run kept;
# started again, the title's middle button takes the run up at the prologue.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.3
}
click() {
  xdotool mousemove --window "$W" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
shot() {
  local geometry
  geometry="$(xwininfo -id "$W" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {printf "640x480+%d+%d", x, y}')"
  import -window root -crop "$geometry" +repage -depth 8 "rgb:$WORK/$1.rgb"
}
# Whether the story's text window stands where every story scene draws it.
in_story() {
  shot story
  awk -v c="$(python3 "$HERE/picture.py" cover "$WORK/story.rgb" 0 300 "$GAME_DIR/img/window.png")" \
    'BEGIN {exit !(c >= 0.8)}'
}
RUN="$XDG_DATA_HOME/shionagi/run.txt"

start_xvfb 1024x768
start_game
answer_question Escape
W="$(wait_game_window)"
sleep 1
in_story && fail "the title looks like a story scene: the check would prove nothing"
click 160 360          # シングルプレイ, then the fade
sleep 2.5
click 174 400          # the octopus
wait_for in_story 10 || fail "single play did not reach the prologue"
grep -qx 'scene 2' "$RUN" || fail "the prologue's start kept no run: $(cat "$RUN" 2>&1)"
press Escape
press Down             # from 戻る to 終了
press Return
wait_game_exit 10
[ "$GAME_RC" = 0 ] || fail "終了 gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"

start_game
answer_question Escape
W="$(wait_game_window)"
sleep 1
click 320 360          # つづきから, between where the two buttons of a title without a run end
wait_for in_story 10 || fail "つづきから did not take the run up; stderr: $(cat "$WORK/game.err")"
python3 "$PROBE" close "$W"
wait_game_exit 15
[ "$GAME_RC" = 0 ] || fail "closing gave exit code $GAME_RC"
echo "quit_and_continue: 1 passed, 0 failed"
