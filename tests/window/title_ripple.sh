# The title's backdrop ripples: two screenshots a moment apart differ in the
# sea above the logo and match on the opaque button. Without the wave shader
# the title still shows its backdrop, unrippled.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

# Pixels that differ by more than 2 % between the same crop of two pictures.
differing() {
  compare -metric AE -fuzz 2% "$1[$3]" "$2[$3]" null: 2>&1 || true
}

# Mean brightness (0 to 1) of a crop of a picture.
brightness() {
  convert "$1[$2]" -colorspace Gray -format '%[fx:mean]' info:
}

start_title() {
  start_game
  answer_question Escape
  W="$(wait_game_window)"
  # The game's own cursor out of the way, in the sand below the buttons.
  xdotool mousemove --window "$W" 620 460
  # A loaded machine may take a while to present the first frames.
  wait_for 'import -window "$W" "$WORK/first.png" &&
            awk -v b="$(brightness "$WORK/first.png" "$SEA")" "BEGIN { exit !(b > 0.2) }"' 20 ||
    fail "the title never showed its sea"
  sleep 0.5
}

close_game() {
  python3 "$PROBE" close "$W"
  wait_game_exit 15
  [ "$GAME_RC" = 0 ] || fail "closing gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
}

SEA=640x90+0+0           # above the logo: only the rippled backdrop
BUTTON=120x50+100+335    # inside the single-play button, opaque

start_xvfb 1024x768
start_title
import -window "$W" "$WORK/a.png"
sleep 0.3
import -window "$W" "$WORK/b.png"
sea="$(differing "$WORK/a.png" "$WORK/b.png" "$SEA")"
button="$(differing "$WORK/a.png" "$WORK/b.png" "$BUTTON")"
[ "${sea%%.*}" -gt 500 ] || fail "the sea did not move between two frames ($sea pixels differ)"
[ "${button%%.*}" -eq 0 ] || fail "the button changed between two frames ($button pixels differ)"

# Unmapped from outside, as a desktop minimises a window: nothing is drawn,
# not even the ripple's copy of the frame, and mapped again the sea shows and
# moves at once.
xdotool windowunmap --sync "$W"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while its window was unmapped"
xdotool windowmap --sync "$W"
sleep 0.3
import -window "$W" "$WORK/d.png"
sleep 0.3
import -window "$W" "$WORK/e.png"
b="$(brightness "$WORK/d.png" "$SEA")"
awk -v b="$b" 'BEGIN { exit !(b > 0.2) }' || fail "mapped again, the sea is dark (brightness $b)"
sea="$(differing "$WORK/d.png" "$WORK/e.png" "$SEA")"
[ "${sea%%.*}" -gt 500 ] || fail "mapped again, the sea did not move ($sea pixels differ)"
close_game

# The same title from a copy of the run-time folder without the shader.
cp -r "$GAME_DIR" "$WORK/game"
rm "$WORK/game/ShaderFiles/WaveEffectPixelShader.pso"
GAME_DIR="$WORK/game"
start_title
import -window "$W" "$WORK/c.png"
plain="$(differing "$WORK/c.png" "$GAME_DIR/img/background_game.png" "$SEA")"
[ "${plain%%.*}" -lt 100 ] ||
  fail "without the shader the sea is not the plain backdrop ($plain pixels differ)"
close_game
echo "title_ripple: 3 passed, 0 failed"
